#include "core/Common.h"
#include "service/game/Answers.h"
#include "service/game/Game.h"

namespace tresk::service {
namespace {

using answers::Status;

std::string refused() {
    return answers::status(Status::Refused);
}

std::string bidder_goes_on(int seat) {
    return answers::ok(Common::tagged("next_turn", seat));
}

}  // namespace

// Until the bot master has asked which move is due after a replacement, that move may come
// from a master who has left. Taken, it would leave the rest of that turn to nobody.
bool Game::takes_moves() const {
    const bool handing_over = replaced_at_turn_ == turn_id_ && !bot_turn_named_;
    return bidding_opened_ && !handing_over;
}

std::string Game::send_bid(const GameRequest& request) {
    const int amount = Common::get_xml_int(request.text, "bid");
    if (takes_moves() && hand_.bid(request.seat, amount)) {
        return accept_call(request, answers::bid_message(hand_, request.seat));
    }
    const TableState& table = hand_.table();
    const bool repeated = table.seat(request.seat).player_bid && amount >= table.rules.min_bid &&
                          amount <= table.current_bid;
    return repeated ? answer_call(request) : refused();
}

std::string Game::send_pass(const GameRequest& request) {
    if (takes_moves() && hand_.pass(request.seat)) {
        return accept_call(request, answers::pass_message(hand_, request.seat));
    }
    return hand_.table().seat(request.seat).player_passed ? answer_call(request) : refused();
}

std::string Game::accept_call(const GameRequest& request, Message message) {
    Client& client = clients_[request.seat];
    const GameTime keeps_busy = message.keeps_busy;
    moved(request.seat, std::move(message), request.now);
    client.call = {.answer = answers::call(hand_.turn(), hand_.passes()),
                   .keeps_busy = keeps_busy,
                   .turn_id = turn_id_,
                   .message_id = client.mailbox.message_id()};
    return answer_call(request);
}

// The answer sets the client's turn, so no later call may overtake it.
std::string Game::answer_call(const GameRequest& request) {
    Client& client = clients_[request.seat];
    const Call& call = client.call;
    const bool ended_bidding = call.keeps_busy > GameTime{};
    const bool overtaken =
        turn_id_ != call.turn_id && client.mailbox.message_id() != call.message_id;
    if (overtaken && !ended_bidding) return answers::call(idle_turn(request.seat), 0);
    client.mailbox.hold_until(request.now + kAnswerTimeOut + call.keeps_busy);
    return call.answer;
}

// A turn that the client at `seat` does not act on: not its own unless it has passed, and no
// robot's that it would then play. The seat after it comes last, for that closes its bid widget.
int Game::idle_turn(int seat) const {
    const auto passed = [&](int each) { return hand_.table().seat(each).player_passed; };
    if (passed(seat)) return seat;
    const int before = previous_turn(seat);
    const bool would_play = seating_.kind(before) == Seating::Kind::Robot &&
                            seating_.bot_master() == seat && !passed(before);
    return would_play ? next_turn(seat) : before;
}

std::string Game::send_discard(const GameRequest& request) {
    const auto read = Common::Card_List_From_CSV(Common::get_xml_data(request.text, "cards"),
                                                 full_deck(setup_.rules.double_deck));
    if (read.valid && takes_moves() && hand_.bury(request.seat, read.cards)) {
        moved(request.seat, answers::discard_message(hand_, read.cards), request.now);
    }
    // A repeat cannot be known by its cards: a robot's may have none left.
    const bool has_buried =
        hand_.phase() > Phase::Burying && hand_.table().high_bidder == request.seat;
    return has_buried ? bidder_goes_on(request.seat) : refused();
}

std::string Game::send_trump(const GameRequest& request) {
    const Trump trump = Common::suit_from_name(Common::get_xml_data(request.text, "trump"));
    if (!trump) return refused();
    if (takes_moves() && hand_.name_trump(request.seat, *trump)) {
        moved(request.seat, answers::trump_message(hand_), request.now);
    }
    // A refusal ends the client's game, and a robot's request may be repeated into the next hand.
    const bool has_named = hand_.table().trump && hand_.table().high_bidder == request.seat;
    const bool is_robot = seating_.kind(request.seat) == Seating::Kind::Robot;
    return has_named || is_robot ? bidder_goes_on(request.seat) : refused();
}

// What the client claims is not read: the record is made of the service's own tally.
std::string Game::send_melds(const GameRequest& request) {
    std::optional<bool>& has_best_hand = clients_[request.seat].has_best_hand;
    const bool is_person = seating_.kind(request.seat) == Seating::Kind::Person;
    if (is_person && hand_.table().trump && !has_best_hand) {
        const PlayerMeldClass& melds = hand_.table().seat(request.seat).melds;
        has_best_hand = records_.melded({.game_id = setup_.game_id,
                                         .user_id = seating_.user_id(request.seat),
                                         .double_deck = setup_.rules.double_deck,
                                         .cards = melds.meldcards,
                                         .points = melds.points});
        barriers_.report_melds(request.seat);
    }
    return answers::ok(Common::Get_Bool_Setting_XML("bh", has_best_hand.value_or(false)));
}

std::string Game::send_trick(const GameRequest& request) {
    const int card_id = Common::get_xml_int(request.text, "card");
    std::optional<int>& last_card = clients_[request.seat].last_card;
    if (takes_moves() && hand_.play(request.seat, card_id)) {
        last_card = card_id;
        moved(request.seat, answers::trick_message(request.seat, card_id), request.now);
    }
    const bool ended_last_hand = hand_.tricks_begun() == 0 && card_id == last_card;
    if (hand_.has_played(request.seat, card_id) || ended_last_hand) return answers::ok();
    // A robot's card can overtake its master's.
    return hand_.plays_later(request.seat) ? answers::status(Status::NotYet) : refused();
}

}  // namespace tresk::service
