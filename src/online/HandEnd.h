#pragma once

#include "core/Scoring.h"
#include "online/Barriers.h"
#include "online/Chat.h"
#include "online/Farewell.h"

namespace tresk {

// The two short cuts to the end of a hand, and its scoring.
class HandEnd {
  public:
    struct Partners {
        Barriers& barriers;
        Chat& chat;
        Farewell& farewell;
    };

    HandEnd(Session& session, Requests& requests, Partners partners)
        : session_(session), view_(session.view), requests_(requests), with_(partners) {}

    Routine give_up_hand(Surrender reason);
    // For `trick_starter`.
    Routine claim_the_rest();
    Routine finish_hand();

  private:
    // Ordinary tricks are not reported.
    void Send_End_Trick(int trickpoints, bool surrender, bool takerest);

    Session& session_;
    TableView& view_;
    Requests& requests_;
    Partners with_;
};

}  // namespace tresk
