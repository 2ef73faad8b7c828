/*
 * Takes a hand from the end of the bidding to the first trick. If the user won the bidding, the
 * steps run from discard_click through Send_Discard_Cards, name_trump and Send_Trump to melds,
 * each waiting for the service to accept the one before. For another bidder the burying and the
 * trump come in through CheckIn, which starts melds itself. A clock stands behind both of the
 * user's choices and makes them if time runs out.
 */
#include "online/Declaring.h"

#include "core/Common.h"
#include "core/ComputerBurying.h"
#include "offline/HandFlow.h"

namespace tresk {

using Common::tagged;

Declaring::Declaring(Session& session, Requests& requests, Partners partners, Node& best_hand)
    : session_(session),
      table_(session.table),
      view_(session.view),
      requests_(requests),
      with_(partners),
      BestHand(best_hand) {
    on_click(*view_.objects.PassCardsButton, [this] { discard_click(); });
    bind_trump_widget(view_, [this](Suit suit) { name_trump(suit); });
}

// Another person's burying arrives as a message, and so does a robot's once it is sent.
Routine Declaring::widow_and_burying() {
    co_await reveal_widow(view_);
    if (table_.high_bidder == kUserSeat) {
        player_discard(view_);
        with_.clock.start(kDiscardClock, [this] { autoplay_discard(); });
    } else if (session_.plays_robot(table_.high_bidder)) {
        with_.robots.opponent_bot_discard();
    }
}

// The voids are chosen for the likeliest trump, but naming it is still up to the user.
void Declaring::autoplay_discard() {
    // The loop runs over a copy, so selectDeselect may change selected_cards without upsetting the
    // iteration.
    const CardList chosen = table_.selected_cards;
    for (const PlayingCard card : chosen) selectDeselect(view_, card);
    const CardList& hand = view_.user_hand();
    table_.selected_cards = cards_to_bury(hand, choose_trump(hand), table_.rules.hand_size());
    view_.direct("");
    discard_click();
}

// The button, the selection and the clock are all shut off before sending. The chosen cards must
// stay as they are until the answer comes, and the clock must not send a second set.
void Declaring::discard_click() {
    view_.objects.PassCardsButton->active = view_.canSelect = false;
    with_.clock.stop();
    session_.start(Send_Discard_Cards());
}

Routine Declaring::Send_Discard_Cards() {
    auto move = requests_.send(
        request::kDiscard,
        session_.sender() + tagged("cards", Common::Card_List_CSV(table_.selected_cards)));
    const Answer answer = co_await move;
    if (answer.status() != 0) {
        if (!answer.failed) session_.scene.log(answer.text);
        co_return;
    }
    session_.turn_in_progress = false;
    if (!session_.read_turn(answer.text, "next_turn")) co_return;
    // The cards leave the hand only now that the service has accepted them and named the next
    // turn. After a refusal they are still there.
    co_await DiscardCard(view_);
    show_trump_widget(view_);
    // The fallback suit is worked out when the clock runs out, not when it starts.
    with_.clock.start(kTrumpClock, [this] { name_trump(trump_for_the_user(view_)); });
}

void Declaring::name_trump(Suit suit) {
    with_.clock.stop();
    // Must come before Send_Trump, which reads the suit from the table.
    Set_Trump(view_, suit);
    session_.start(Send_Trump());
}

Routine Declaring::Send_Trump() {
    session_.note("Send_Trump Called...");
    auto move = requests_.send(
        request::kTrump, session_.sender() + tagged("trump", Common::suit_name(table_.trump)));
    const Answer answer = co_await move;
    if (answer.failed) co_return;
    session_.turn_in_progress = false;
    if (answer.status() != 0) co_return session_.show_error(kServerError);
    session_.start(melds());
}

Routine Declaring::melds() {
    auto tally = tally_melds(view_, [this](int seat) { return show_melds(seat); });
    co_await tally;
    // Can be decided only once all melds are tallied. With no reason to surrender, the hand goes
    // to the barrier before the first trick.
    const Surrender reason = surrender_reason(table_);
    session_.start(reason == Surrender::No ? with_.barriers.report_trick_ready()
                                           : with_.hand_end.give_up_hand(reason));
}

// Each seat's melds are reported by one device: the user's by their own, a robot's by the device
// that plays it. For another person's seat they are only shown.
Routine Declaring::show_melds(int seat) {
    if (session_.plays_robot(seat)) with_.robots.Send_Bot_Melds(seat);
    bool TBH = false;
    // Awaited before anything is shown, because the answer decides which of the two panels is
    // used.
    if (seat == kUserSeat) TBH = co_await Send_Melds();

    TBH ? prepare_best_hand() : prepare_meld_widget(view_, seat);
    auto showing = display_meld_cards(view_, seat, TBH ? BestHand : *view_.objects.MeldWidget);
    co_await showing;
}

Task<bool> Declaring::Send_Melds() {
    const std::string text = session_.sender() + meld_fields(table_.seat(kUserSeat).melds);
    requests_.log_address(request::kMelds, text);
    auto report = requests_.send(request::kMelds, text);
    const Answer answer = co_await report;
    const bool best = answer.number("bh") == 1;
    session_.scene.log(std::string("TBH ") + flag_text(best));
    co_return best;
}

void Declaring::prepare_best_hand() {
    constexpr std::size_t kCardsInTwoRows = 12;
    const PlayerMeldClass& melds = table_.seat(kUserSeat).melds;
    view_.sounds.play(Sound::Congratulations);
    set_text(BestHand.child("MeldText"),
             "Today's Best Hand..." + std::to_string(melds.points) + " points!");
    // Twelve cards still fit the lower panel of 600; a thirteenth raises it to 700.
    BestHand.size_delta.y = melds.meldcards.size() <= kCardsInTwoRows ? 600 : 700;
}

}  // namespace tresk
