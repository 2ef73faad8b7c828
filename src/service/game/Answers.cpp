/*
 * Builds the tagged text that the game's clients read, out of the arguments alone. Direct answers
 * open with a status; the functions ending in `_message` give a `Message` instead, some with the
 * time that the clients' animation takes. Those that are given a hand read it as it stands, so a
 * move has to be applied before its message is built, or `next_turn` would name the wrong seat.
 */
#include "service/game/Answers.h"

#include "core/Common.h"

namespace tresk::service::answers {
namespace {

using namespace std::chrono_literals;
using Common::Get_Bool_Setting_XML;
using Common::tagged;

constexpr int kGameRunning = 1;
constexpr int kGameLost = 9;

// The clients' animations, with a margin for slow frames. A discard applied before the widow is
// in the hand, or trump before the cards are buried, would leave buried cards to be melded.
struct Animation {
    GameTime single_deck;
    GameTime double_deck;

    // The margin comes on top of the deck's own time: taking the widow gives 4700 ms with a single
    // deck and 5700 ms with a double one, burying 2200 and 3100.
    GameTime in(const Hand& hand) const {
        return (hand.table().rules.double_deck ? double_deck : single_deck) + 400ms;
    }
};
constexpr Animation kTakingWidow{4300ms, 5300ms};
constexpr Animation kBurying{1800ms, 2700ms};

// The order depends on the table's trump, so the same cards can give another text once trump
// changes. `sync` and `parity_digest` share this function, which keeps the cards sent and the
// cards digested in one order.
std::string hand_text(const TableState& table, int seat) {
    return Common::Card_List_CSV(Common::customSort(table.seat(seat).hand, false, table.trump));
}

std::string_view bot_turn_tag(Phase phase) {
    switch (phase) {
        case Phase::Bidding:
            return "bid_turn";
        case Phase::Burying:
            return "discard_turn";
        case Phase::Trump:
            return "trump_turn";
        // Any phase but the three above is answered as a trick.
        default:
            return "trick_turn";
    }
}

}  // namespace

std::string status(Status status, std::string_view tag) {
    return tagged(tag, static_cast<int>(status));
}

std::string ok(std::string_view fields) {
    return status(Status::Ok).append(fields);
}

std::string check_in(const Mailbox& mailbox) {
    return (status(Status::Ok, "e") + tagged("mid", mailbox.message_id())).append(mailbox.blocks());
}

std::string pulse(int turn_id, int bot_master) {
    return status(Status::Ok, "e") + tagged("tid", turn_id) + tagged("b", bot_master) +
           tagged("s", kGameRunning);
}

// Has the same three tags as `pulse`, so that a client can read both alike.
std::string pulse_of_lost_game() {
    return status(Status::Ok, "e") + tagged("tid", 0) + tagged("b", 0) + tagged("s", kGameLost);
}

std::string game(const Hand& hand) {
    // Rules, scores and dealer come from `as_dealt()`, whereas the messages below read `table()`.
    const TableState& table = hand.as_dealt();
    const HouseRules& rules = table.rules;
    std::string text = ok(Get_Bool_Setting_XML("double_deck", rules.double_deck));
    text += Get_Bool_Setting_XML("trump_marriage", rules.trump_marriage);
    text += Get_Bool_Setting_XML("bidtowin", rules.bidtowinOn);
    text += tagged("min_trick_points", rules.min_trick_points);
    text += tagged("min_bid", rules.min_bid);
    text += tagged("bid_increment", rules.bid_increment);
    text += tagged("points_to_win", rules.points_to_win);
    text += tagged("which_winner", rules.which_winner);
    text += tagged("must_throw_higher", rules.must_throw_higher);
    for (int seat : kSeats) {
        text += tagged("team" + std::to_string(seat) + "_score", table.seat(seat).score);
    }
    text += tagged("dealer", table.deal_turn);
    return text + tagged("deck", Common::Card_List_CSV(hand.deck()));
}

std::string sync(const TableState& table, int turn_id) {
    std::string text = ok();
    for (int seat : kSeats) {
        const std::string number = std::to_string(seat);
        const Seat& each = table.seat(seat);
        text += tagged("hand" + number, hand_text(table, seat));
        text += tagged("melds" + number, Common::Card_List_CSV(each.melds.meldcards));
        text += tagged("trick_points" + number, each.trickpoints);
        text += tagged("meld_points" + number, each.melds.points);
    }
    return text + tagged("turn_id", turn_id) + tagged("turn", table.turn);
}

std::string waiting(int players_ready) {
    return ok(tagged("players_ready", players_ready));
}

std::string barrier(bool digest_matches, int turn_id, int turn) {
    // All seats are reported ready here. `parity_matches` is the full seat count, or one less when
    // the digest does not match; it is not a tally over the clients.
    return waiting(kSeatCount) + tagged("parity_matches", kSeatCount - (digest_matches ? 0 : 1)) +
           tagged("turn_id", turn_id) + tagged("turn", turn);
}

std::string call(int next_turn, int passed) {
    return ok(tagged("next_turn", next_turn) + tagged("passed", passed));
}

std::string bot_turn(const Hand& hand) {
    // The turn sits inside a tag chosen by the phase: during burying, `discard_turn` wraps `turn`.
    return ok(tagged(bot_turn_tag(hand.phase()), tagged("turn", hand.turn())));
}

Message bid_message(const Hand& hand, int seat) {
    return {tagged("bid", tagged("pos", seat) + tagged("next_turn", hand.turn()) +
                              tagged("amount", hand.table().current_bid))};
}

Message pass_message(const Hand& hand, int seat) {
    // The pass that ends the bidding leaves the hand in `Burying`, so that one carries the time
    // for taking the widow; a pass with bidding still open carries zero.
    return {tagged("pass", tagged("pos", seat) + tagged("next_turn", hand.turn()) +
                               tagged("passed", hand.passes()) +
                               tagged("cb", hand.table().current_bid)),
            hand.phase() == Phase::Burying ? kTakingWidow.in(hand) : GameTime{}};
}

Message discard_message(const Hand& hand, const CardList& cards) {
    return {tagged("discard", tagged("next_turn", hand.turn()) +
                                  tagged("cards", Common::Card_List_CSV(cards))),
            kBurying.in(hand)};
}

Message trump_message(const Hand& hand) {
    // The next seat is the table's high bidder, not `hand.turn()` as in the bid, pass and discard
    // messages.
    return {tagged("trump", tagged("next_turn", hand.table().high_bidder) +
                                tagged("suit", Common::suit_name(hand.table().trump)))};
}

Message trick_message(int seat, int card_id) {
    return {tagged("trick", tagged("card", card_id) + tagged("turn", seat))};
}

Message chat_message(int seat, std::string_view text) {
    return {.blocks = tagged("chat", tagged("pos", seat) + tagged("text", text)), .is_chat = true};
}

Message replace_message(int seat, int robot_id, std::string_view name, int bot_master) {
    // The bot master goes both into the text and into the message's own field, and the two must
    // agree. An `aid` of 0 gives the robot the first built-in picture.
    return {.blocks = tagged("bm", bot_master) +
                      tagged("replace", tagged("pos", seat) + tagged("bot_id", robot_id) +
                                            tagged("dn", name) + tagged("aid", 0)),
            .bot_master = bot_master};
}

// `Deck` comes first in the digest, but is empty whenever a client takes one.
std::string parity_digest(const TableState& table, std::string_view salt) {
    // The hands follow one another in seat order with nothing added between them, and their cards
    // are sorted by trump. A client has to build its text in just this way to reach the same
    // digest. Scores, melds and the turn do not enter it, so a difference there goes unnoticed.
    std::string text;
    for (int seat : kSeats) text += hand_text(table, seat);
    return Common::keyed_digest(salt, text);
}

}  // namespace tresk::service::answers
