/*
 * Holds an online table until all seats are ready: for the bidding, for each trick, for the first
 * lead and for the next hand. A wait polls the server with one check; judge sorts the answer into
 * closed, differing or passed. A pass ends the wait, and then_ carries the game on, while
 * differing digests lead to a request for a sync. The counter waits_ended_ ties these together: a
 * loop or an answer that finds it changed belongs to a wait that is over.
 */
#include "online/Barriers.h"

#include "core/Common.h"

namespace tresk {
namespace {

using Common::tagged;

constexpr std::string_view kWaiting = "Waiting for other players...";
// After a trick the digests may differ only because a card is still on its way.
constexpr int kToleratedMismatches = 6;

// With two of three players ready the barrier stays closed.
bool all_ready(const Answer& answer) {
    return answer.status() == 0 && answer.number("players_ready") == kSeatCount;
}

}  // namespace

void Barriers::Reset() {
    end_wait();
    parity_.updating_parity = false;
    session_.check_ready_running = session_.players_ready_trick = false;
    // True means that no hold is on; Wait_Hold_First_Trick sets it to false.
    session_.release_first_trick = true;
}

// ---- Notices

Routine Barriers::Send_Deal_Finish() {
    auto notice = requests_.send(request::kDealFinish, session_.sender());
    const Answer answer = co_await notice;
    // After a failed notice no wait begins here.
    if (!answer.failed) Wait_For_Bid();
}

Routine Barriers::report_trick_ready() {
    // Runs alongside: the wait begins after a quarter of a second, whether or not this notice has
    // been answered.
    session_.start(Send_Trick_Ready(++trick_ready_seq));
    co_await wait(0.25);
    Wait_For_Trick();
}

Routine Barriers::Send_Trick_Ready(int sequence) {
    session_.note("Starting Send_Trick_Ready ");
    auto notice = requests_.send(request::kTrickReady, session_.sender() + tagged("s", sequence));
    const Answer answer = co_await notice;
    if (!answer.failed) session_.note("Sent Send_Trick_Ready ");
}

Routine Barriers::Send_Hand_Finish() {
    // Built once before the loop, so repeats carry the scores of the hand that ended, even if the
    // table has moved on.
    const std::string text = session_.sender() + session_.score_fields();
    for (;;) {
        auto notice = requests_.send(request::kHandFinish, text);
        const Answer answer = co_await notice;
        // Repeats, a second apart, just while the answer is kNotYet and the session's error count
        // is below the limit.
        if (answer.status() != kNotYet || ++session_.error_count >= request::kHandFinish.limit)
            break;
        co_await wait(1);
    }
}

// ---- Waits

void Barriers::Wait_For_Bid() {
    requests_.post(request::kBidReady, session_.sender());
    session_.view.direct(kWaiting);
    session_.start(poll(&Barriers::Check_Ready_Bid));
}

void Barriers::Wait_For_Trick() {
    session_.note("Wait_For_Trick() ");
    session_.players_ready_trick = false;
    session_.view.direct(kWaiting);
    // The tolerance for differing digests starts afresh with each trick.
    parity_checks = 0;
    session_.start(poll(&Barriers::Check_Ready_Trick));
}

void Barriers::Wait_Hold_First_Trick() {
    session_.release_first_trick = false;
    // The first check waits one polling interval instead of going out at once.
    session_.start(poll(&Barriers::Check_Release_First_Trick, session_.polling_interval));
}

void Barriers::Wait_For_Next_Hand() {
    session_.start(Send_Hand_Finish());
    requests_.post(request::kHandReady, session_.sender());
    session_.view.direct(kWaiting);
    session_.start(poll(&Barriers::Check_Ready_Hand));
}

// One wait at a time, and in it one check at a time. The hand may have overtaken a bid barrier
// whose answers were lost, so a new wait ends the one before.
Routine Barriers::poll(Check check, double first_pause) {
    end_wait();
    // Remembers its own number: if end_wait makes it 5, a later wait or a pass makes it 6, and
    // this loop stops at its next test.
    const int this_wait = waits_ended_;
    if (first_pause > 0) co_await wait(first_pause);
    while (waits_ended_ == this_wait && !session_.game_over) {
        // A round is skipped while an answer is outstanding or a sync is running, but the loop
        // goes on.
        if (!session_.check_ready_running && !parity_.updating_parity) {
            session_.start((this->*check)());
        }
        co_await wait(session_.polling_interval);
    }
}

void Barriers::end_wait() {
    ++waits_ended_;
}

// ---- Checks

Routine Barriers::Check_Ready_Bid() {
    auto check = ask(request::kCheckBid, session_.poller() + parity_.field());
    const Answer answer = co_await check;
    const Verdict verdict = judge(answer);
    // Unlike at a trick, the first difference already asks for a sync.
    if (verdict == Verdict::Differs) session_.start(parity_.Request_Sync());
    if (verdict != Verdict::Passed) co_return;

    session_.note("Check_Ready_Bid Passed...");
    // The answer names the opening bidder, even when the calls have overtaken it.
    if (!session_.bidding_begun && session_.read_turn(answer.text, "turn")) then_.next_bid();
}

Routine Barriers::Check_Ready_Trick() {
    auto check = ask(request::kCheckTrick,
                     session_.poller() + parity_.field() + tagged("s", ++check_trick_seq));
    const Answer answer = co_await check;
    const Verdict verdict = judge(answer);
    // Differences 1 to 6 are let pass; the seventh in the same wait asks for a sync. Closed
    // answers do not count.
    if (verdict == Verdict::Differs && ++parity_checks > kToleratedMismatches) {
        session_.start(parity_.Request_Sync());
    }
    if (verdict != Verdict::Passed || !session_.read_turn(answer.text, "turn")) co_return;

    session_.players_ready_trick = true;
    session_.note("Check_Ready_Trick passed turn_id: " + std::to_string(session_.turn_id) +
                  " turn: " + std::to_string(session_.table.turn) + " ");
    then_.next_trick();
}

Routine Barriers::Check_Ready_Hand() {
    auto check = ask(request::kCheckHand, session_.poller() + parity_.field());
    const Answer answer = co_await check;
    const Verdict verdict = judge(answer);
    if (verdict == Verdict::Differs) session_.start(parity_.Request_Sync());
    if (verdict == Verdict::Passed && session_.read_turn(answer.text, "turn")) then_.next_hand();
}

Routine Barriers::Check_Release_First_Trick() {
    auto check = ask(request::kCheckLead, session_.poller() + tagged("t", session_.turn_id));
    const Answer answer = co_await check;
    // Needs no matching digests and leaves turn_id alone, so it does not go through judge. It
    // calls no next step; it just lifts the hold.
    if (!all_ready(answer)) co_return;
    end_wait();
    session_.release_first_trick = true;
}

// The check-ins are held through every repeat, or the lead could arrive before its trick begins.
Task<Answer> Barriers::ask(RetryRule rule, std::string text) {
    const int this_wait = waits_ended_;
    session_.check_ready_running = true;
    auto check = requests_.send(rule, std::move(text));
    Answer answer = co_await check;
    session_.check_ready_running = false;
    // An answer that comes after its wait has ended is emptied, so that it cannot open a barrier
    // the game has left behind.
    if (waits_ended_ != this_wait) answer.text.clear();
    co_return answer;
}

// A barrier that has passed ends its wait.
Barriers::Verdict Barriers::judge(const Answer& answer) {
    if (!all_ready(answer)) return Verdict::Closed;
    // All are ready, but the digests must match at every seat too.
    if (answer.number("parity_matches") != kSeatCount) return Verdict::Differs;
    // Taken over just on a pass, so that a closed or differing answer cannot change the turn.
    session_.turn_id = answer.number("turn_id");
    end_wait();
    return Verdict::Passed;
}

}  // namespace tresk
