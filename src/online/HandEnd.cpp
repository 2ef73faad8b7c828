/*
 * Ends a hand early by surrender or by claiming the remaining tricks, and scores any finished
 * hand. Both short cuts report to the service and then start finish_hand, which leads to the end
 * of the game or the barrier before the next hand.
 */
#include "online/HandEnd.h"

#include "core/Common.h"
#include "offline/HandFlow.h"

namespace tresk {

Routine HandEnd::give_up_hand(Surrender reason) {
    Send_End_Trick(0, true, false);
    co_await surrender(view_, reason);
    session_.start(finish_hand());
}

Routine HandEnd::claim_the_rest() {
    const int points = co_await take_the_rest(view_, session_.table.trick_starter);
    Send_End_Trick(points, false, true);
    co_await wait(0.5);
    session_.start(finish_hand());
}

void HandEnd::Send_End_Trick(int trickpoints, bool surrender, bool takerest) {
    // Reports only between tricks: with three seats, 0 or 3 cards on the table pass, 1 or 2 do
    // not.
    if (session_.table.trickcards.size() % kSeatCount != 0) return;
    requests_.post(request::kEndTrick, session_.sender() +
                                           Common::tagged("trickpoints", trickpoints) +
                                           Common::Get_Bool_Setting_XML("surrender", surrender) +
                                           Common::Get_Bool_Setting_XML("takerest", takerest));
}

Routine HandEnd::finish_hand() {
    session_.taking_trick = false;
    // Lets only the first call score the hand, so `hand_ended` must be false again before the next
    // one ends.
    if (std::exchange(session_.hand_ended, true)) {
        session_.scene.log(
            "-------------------------------------HAND ALREADY ENDED"
            "--------------------------------------------------");
        co_return;
    }
    end_hand(view_);
    with_.chat.show_chat_suggestions();
    co_await wait_after_hand(view_);
    Game_Over(session_.table) ? with_.farewell.end_game() : with_.barriers.Wait_For_Next_Hand();
}

}  // namespace tresk
