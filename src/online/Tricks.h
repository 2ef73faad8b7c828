#pragma once

#include "online/HandEnd.h"
#include "online/Robots.h"
#include "online/TurnClock.h"

namespace tresk {

// One trick, from the barrier before it to the next.
class Tricks {
  public:
    struct Partners {
        TurnClock& clock;
        Robots& robots;
        Parity& parity;
        Barriers& barriers;
        HandEnd& hand_end;
    };

    Tricks(Session& session, Requests& requests, Partners partners)
        : session_(session),
          table_(session.table),
          view_(session.view),
          requests_(requests),
          with_(partners) {}

    // `turn` leads.
    void next_trick();
    // Plays the user's card, if it may be played now.
    void OnCardClick(PlayingCard card);
    // For the seat in `turn`. Throws take effect one at a time, in their order.
    Routine ThrowTrick(PlayingCard card);

  private:
    void next_trick_turn();
    void player_trick();
    void autoplay_trick();
    void player_throw_trick(PlayingCard card);
    Routine Send_Trick(PlayingCard card);
    Routine wait_to_send(PlayingCard card);
    Routine end_trick();
    void clear_trick();

    Session& session_;
    TableState& table_;
    TableView& view_;
    Requests& requests_;
    Partners with_;
    bool i_went = false;  // the user has played to this trick
    bool throwing_trick = false;
};

}  // namespace tresk
