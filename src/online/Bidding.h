#pragma once

#include "online/Declaring.h"

namespace tresk {

// The online auction. The service says whose turn it is, and when it is over.
class Bidding {
  public:
    static constexpr int kPassesToEnd = 2;

    // Binds the bid widget.
    Bidding(Session& session, Requests& requests, TurnClock& clock, Robots& robots,
            Declaring& declaring);

    // Asks the seat in `turn` for its call.
    void next_bid();
    void place_bid(int pos, int nextbid);
    void pass(int pos);
    // `turn` is the next seat to call, or after the last pass the winner.
    void after_pass(int passed);

  private:
    void ask_user();
    void Bid_Button(int bid);
    void Player_Pass();
    Routine Send_Bid(int bid);
    Routine Send_Pass();
    bool take_answer(const Answer& answer);
    Routine hand_over();

    Session& session_;
    TableState& table_;
    TableView& view_;
    Requests& requests_;
    TurnClock& clock_;
    Robots& robots_;
    Declaring& declaring_;
};

}  // namespace tresk
