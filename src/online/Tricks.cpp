/*
 * Runs a trick from its lead to its end. `next_trick` clears the table, `next_trick_turn` hands
 * the turn to the user or to the robots, and `ThrowTrick` lays the card down and passes the turn
 * on until the trick is full. `end_trick` then scores it and goes on to the readiness report or,
 * with the user's hand empty, to the end of the hand. The user's card travels to the service and
 * to the table in two separate routines, which meet again at `trick_sent`.
 */
#include "online/Tricks.h"

#include "core/Common.h"
#include "core/ComputerTricks.h"
#include "core/TrickRules.h"
#include "offline/HandFlow.h"
#include "table/Flights.h"
#include "table/Indicators.h"

namespace tresk {
namespace {

constexpr double kLookSeconds = 0.05;
constexpr double kBeat = 0.25;
// With this many failures in the hand, a card that has come too early is given up.
constexpr int kFailuresToStopOffering = 30;

}  // namespace

void Tricks::next_trick() {
    session_.taking_trick = session_.trick_ended = throwing_trick = i_went = false;
    table_.trick_starter = table_.turn;
    clear_trick();
    if (can_take_the_rest(table_, table_.turn))
        return session_.start(with_.hand_end.claim_the_rest());

    // Only a lead that this device sends itself has to be held back. For any other leader the flag
    // is set at once, so that a later card from here doesn't wait.
    if (table_.turn == kUserSeat || session_.plays_robot(table_.turn)) {
        with_.barriers.Wait_Hold_First_Trick();
    } else {
        session_.release_first_trick = true;
    }
    next_trick_turn();
}

void Tricks::next_trick_turn() {
    session_.note("starting next_trick_turn (" + std::to_string(table_.turn) + ")...");
    highlight_player_turn(view_);
    table_.turn == kUserSeat ? player_trick() : with_.robots.opponent_trick();
}

void Tricks::player_trick() {
    if (i_went) return;
    if (view_.user_hand().empty()) return session_.show_error(kServerError);
    session_.turn_in_progress = true;
    session_.trick_sent = false;
    // When no prompt is made, the first card of the hand goes out at once and no clock is started.
    if (!prompt_for_card(view_)) return player_throw_trick(view_.user_hand().front());
    with_.clock.start(table_.rules.double_deck ? kDoubleDeckTrickClock : kSingleDeckTrickClock,
                      [this] { autoplay_trick(); });
}

void Tricks::autoplay_trick() {
    if (view_.user_hand().empty()) return;
    // Going through the click handler puts the clock's choice under the same `may_play` check as
    // the user's own.
    OnCardClick(computer_choose_trick(table_, view_.user_hand(), kBestSkill, TableKind::Online));
}

void Tricks::OnCardClick(PlayingCard card) {
    if (!may_play(view_, card)) return;
    session_.note("OnCardClick " + Common::card_name(card) + " ");
    // Stopped before the throw, so that the clock can't play a second card for the same turn.
    with_.clock.stop();
    player_throw_trick(card);
}

void Tricks::player_throw_trick(PlayingCard card) {
    // Set before the routines start, so that `player_trick` returns early if the turn comes back
    // within this trick.
    i_went = true;
    session_.start(Send_Trick(card));
    session_.start(ThrowTrick(card));
    session_.start(tidy_hand(view_));
}

Routine Tricks::Send_Trick(PlayingCard card) {
    auto offer = requests_.offer_card(
        request::kTrick, session_.sender() + Common::tagged("card", card.id),
        [this, card] { return wait_to_send(card); }, kFailuresToStopOffering);
    const bool taken = co_await offer;
    if (taken) session_.note("Sent Send_Trick " + std::to_string(card.id) + " ");
}

Routine Tricks::wait_to_send(PlayingCard card) {
    session_.note("Calling Send_Trick " + std::to_string(card.id) +
                  " release_first_trick: " + flag_text(session_.release_first_trick) + " ");
    return session_.wait_for_release();
}

// `throwing_trick` works as a lock: a throw that comes while another card is in flight looks again
// every 0.05 seconds until the flag falls. A card that then finds the trick full is dropped.
Routine Tricks::ThrowTrick(PlayingCard card) {
    // With three seats, two cards on the table mean that this throw completes the trick.
    if (table_.trickcards.size() == kSeatCount - 1) session_.taking_trick = true;
    view_.canDiscard = false;
    while (throwing_trick) co_await wait(kLookSeconds);
    // A trick ends once, whatever else the service may report.
    if (table_.trickcards.size() == kSeatCount) co_return;

    throwing_trick = true;
    throw_into_trick(view_, card);
    co_await flights_landed(view_, kLookSeconds);
    co_await wait(kLookSeconds);
    // Must fall before the next turn begins, or the next card would wait for this one for ever.
    throwing_trick = false;

    if (table_.trickcards.size() == kSeatCount) co_return session_.start(end_trick());
    table_.turn = next_turn(table_.turn);
    next_trick_turn();
}

// Holds the result back until the service has taken this device's card, looking every quarter of a
// second.
Routine Tricks::end_trick() {
    while (!session_.trick_sent) co_await wait(kBeat);
    session_.trick_ended = true;
    session_.taking_trick = false;
    with_.parity.check_parity();
    co_await wait(kBeat);
    // The table can change during the pause, so the trick is scored only if it is still full.
    if (table_.trickcards.size() != kSeatCount) co_return;

    table_.turn = table_.trickthrowers.back();  // a late answer may have moved it
    const int winner = announce_trick(view_);
    tally_trick_points(table_, winner);
    show_points(view_);
    co_await wait(kBeat + 16 * view_.delay);
    co_await take_trick(view_, winner);
    clear_trick();

    if (!view_.user_hand().empty()) co_return session_.start(with_.barriers.report_trick_ready());
    co_await wait(kBeat);
    session_.start(with_.hand_end.finish_hand());
}

void Tricks::clear_trick() {
    table_.trickcards.clear();
    table_.trickthrowers.clear();
}

}  // namespace tresk
