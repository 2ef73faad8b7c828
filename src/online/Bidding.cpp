/*
 * Runs this device's side of the auction. next_bid looks at `turn`: it opens the bid widget for
 * the user, has a robot bid if this device plays it, and otherwise leaves that seat's call to
 * arrive through CheckIn. The user's own call is shown and sent, and the answer names the next
 * turn, which leads back to next_bid or, after the last pass, on to Declaring.
 */
#include "online/Bidding.h"

#include "core/Common.h"
#include "offline/HandFlow.h"

namespace tresk {

Bidding::Bidding(Session& session, Requests& requests, TurnClock& clock, Robots& robots,
                 Declaring& declaring)
    : session_(session),
      table_(session.table),
      view_(session.view),
      requests_(requests),
      clock_(clock),
      robots_(robots),
      declaring_(declaring) {
    bind_bid_widget(
        view_, [this](int bid) { Bid_Button(bid); }, [this] { Player_Pass(); });
}

void Bidding::next_bid() {
    const int seat = table_.turn;
    session_.note("next_bid turn: " + std::to_string(seat) +
                  " passed: " + flag_text(table_.seat(kUserSeat).player_passed) + "...");
    if (seat == next_turn(kUserSeat)) hide_bid_widget(view_);
    if (table_.seat(seat).player_passed) return;

    show_bidding_turn(view_);
    if (seat == kUserSeat) ask_user();
    if (session_.plays_robot(seat)) robots_.bid(seat);
}

void Bidding::place_bid(int pos, int nextbid) {
    session_.bidding_begun = true;
    record_bid(table_, pos, nextbid);
    view_.sounds.button();
    announce_bid(view_, pos);
}

void Bidding::pass(int pos) {
    session_.bidding_begun = true;
    table_.seat(pos).player_passed = true;
    announce_pass(view_, pos);
}

// One pass leads to the next call. At two, `turn` already holds the winner, so the caller must
// have read it from the answer or message first.
void Bidding::after_pass(int passed) {
    if (passed < kPassesToEnd) return next_bid();
    table_.high_bidder = table_.turn;
    session_.start(hand_over());
}

Routine Bidding::hand_over() {
    end_bidding(view_);
    co_await wait(2);
    session_.start(declaring_.widow_and_burying());
}

void Bidding::ask_user() {
    session_.turn_in_progress = true;
    show_bid_widget(view_);
    clock_.start(kBidClock, [this] { Player_Pass(); });
}

void Bidding::Bid_Button(int bid) {
    // Widget and clock go first, so that neither a second click nor the clock running out adds
    // another call to this one.
    hide_bid_widget(view_);
    clock_.stop();
    session_.start(Send_Bid(bid));
    place_bid(kUserSeat, bid);
}

void Bidding::Player_Pass() {
    hide_bid_widget(view_);
    view_.sounds.button();
    clock_.stop();
    session_.start(Send_Pass());
    pass(kUserSeat);
}

Routine Bidding::Send_Bid(int bid) {
    session_.note("Send_Bid(" + std::to_string(bid) + ") called...");
    // Holds CheckIn back until take_answer clears it, so that no message about a later call is
    // handled before this answer has moved the turn on.
    session_.calling = true;
    auto call = requests_.send(request::kBid, session_.sender() + Common::tagged("bid", bid));
    const Answer answer = co_await call;
    if (take_answer(answer)) next_bid();
}

Routine Bidding::Send_Pass() {
    session_.note("Send_Pass() called...");
    session_.calling = true;
    auto call = requests_.send(request::kPass, session_.sender());
    const Answer answer = co_await call;
    if (take_answer(answer)) after_pass(answer.number("passed"));
}

// Clears `calling` before it looks at the status, so polling resumes after a failure too. On false
// the callers leave the auction where it is.
bool Bidding::take_answer(const Answer& answer) {
    session_.calling = false;
    if (answer.status() != 0) return false;
    session_.turn_in_progress = false;
    return session_.read_turn(answer.text, "next_turn");
}

}  // namespace tresk
