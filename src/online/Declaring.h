#pragma once

#include "online/HandEnd.h"
#include "online/Robots.h"
#include "online/TurnClock.h"

namespace tresk {

// Between the bidding and the tricks: widow, burying, trump and melds.
class Declaring {
  public:
    struct Partners {
        TurnClock& clock;
        Robots& robots;
        Barriers& barriers;
        HandEnd& hand_end;
    };

    // Binds the discard button and the suit buttons.
    Declaring(Session& session, Requests& requests, Partners partners, Node& best_hand);

    Routine widow_and_burying();
    // Ends in the bidder's surrender, or at the barrier before the first trick.
    Routine melds();

  private:
    void autoplay_discard();
    void discard_click();
    Routine Send_Discard_Cards();
    void name_trump(Suit suit);
    Routine Send_Trump();

    Routine show_melds(int seat);
    // True when they are the best hand of the day.
    Task<bool> Send_Melds();
    void prepare_best_hand();

    Session& session_;
    TableState& table_;
    TableView& view_;
    Requests& requests_;
    Partners with_;
    Node& BestHand;
};

}  // namespace tresk
