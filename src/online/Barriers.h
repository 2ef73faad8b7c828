#pragma once

#include "online/Parity.h"

namespace tresk {

// Keeps the three tables in step: before the bidding, each trick and the next hand, a device
// reports that it has got there, and polls until all have and hold the same cards.
class Barriers {
  public:
    // What goes on when a barrier has passed and has set `turn`.
    struct Sequels {
        Action next_bid;
        Action next_trick;
        Action next_hand;
    };

    Barriers(Session& session, Requests& requests, Parity& parity, Sequels sequels)
        : session_(session), requests_(requests), parity_(parity), then_(std::move(sequels)) {}

    // Each of these three leads to its barrier.
    Routine Send_Deal_Finish();
    Routine report_trick_ready();
    void Wait_For_Next_Hand();
    // Holds this device's lead until every table has begun the trick.
    void Wait_Hold_First_Trick();

    void Reset();

  private:
    using Check = Routine (Barriers::*)();
    enum class Verdict { Closed, Differs, Passed };

    void Wait_For_Bid();
    void Wait_For_Trick();
    Routine poll(Check check, double first_pause = 0);
    void end_wait();

    Routine Check_Ready_Bid();
    Routine Check_Ready_Trick();
    Routine Check_Ready_Hand();
    Routine Check_Release_First_Trick();
    Task<Answer> ask(RetryRule rule, std::string text);
    Verdict judge(const Answer& answer);

    Routine Send_Trick_Ready(int sequence);
    Routine Send_Hand_Finish();

    Session& session_;
    Requests& requests_;
    Parity& parity_;
    Sequels then_;
    int waits_ended_ = 0;   // a wait polls for as long as this stays the same
    int parity_checks = 0;  // answers of this trick wait in which only the digests differed
    int check_trick_seq = 0;
    int trick_ready_seq = 0;
};

}  // namespace tresk
