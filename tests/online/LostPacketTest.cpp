// One lost, late or garbled packet at the worst moment must not cost the game.

#include "online/OnlineTest.h"

namespace tresk {
namespace {

using testing::Each;
using testing::Field;

// Damages the hand on the guest's side only, so that it disagrees with the service from the start
// of the bidding. A failed assertion leaves just this helper, and the test goes on from there.
void lose_a_card_after_the_deal(Party& party, Guest& guest) {
    ASSERT_TRUE(party.play_until([&] { return guest.game().view().state == kDealt; }));
    guest.table().seat(kUserSeat).hand.pop_back();
}

// Two answers in a row are lost, so only the third request brings the hand. No error may show in
// the meantime.
TEST(LostPacket, TheHandIsFetchedAgain) {
    Party party(kAlone);
    party[0].doom("get_game.php", kLostAnswer, 2);
    party.sit_down(kOneHand);
    expect_good_end(party);
}

TEST(LostPacket, AFailedResynchronisationIsAskedForAgainAndHealsTheHand) {
    // The request may vanish on the way or come back with an error. Both must lead to a second
    // request, and the count of two below also shows that the second one heals the hand for good.
    for (const Fate& fate : {kLostRequest, forged("<error>2</error>")}) {
        Party party(kAlone);
        party[0].doom("request_sync.php", fate);
        party.sit_down(kOneHand);
        lose_a_card_after_the_deal(party, party[0]);
        expect_good_end(party);
        EXPECT_EQ(party[0].sent_to("request_sync.php").size(), 2U);
    }
}

TEST(LostPacket, AHandDamagedInATrickIsHealedAfterSevenMismatches) {
    Party party(kThree);
    party.sit_down(kOneHand);
    Guest& ann = party[0];
    ASSERT_TRUE(party.play_to(ann, Prompt::Card));
    ann.table().seat(kUserSeat).hand.pop_back();
    // The card is removed when Ann is about to play, so this trick is still completed. Clearing
    // the record afterwards makes the counts below cover only what follows the damage.
    ASSERT_TRUE(party.play_until([&] { return ann.table().trickcards.size() == kSeatCount; }));
    ann.sent.clear();
    ASSERT_TRUE(party.play_until([&] { return !ann.sent_to("request_sync.php").empty(); }));
    // One mismatch may just mean that a message is still on its way, so the trick is checked at
    // least seven times before the hand is fetched again.
    EXPECT_GE(ann.sent_to("check_ready_trick.php").size(), 7U);
    expect_good_end(party);
    // A single resynchronisation must do for the rest of the game, or the repaired hand would
    // still disagree.
    EXPECT_EQ(ann.sent_to("request_sync.php").size(), 1U);
}

TEST(LostPacket, ABidBarrierThatPassesLateLeavesTheOpenBidWidgetAlone) {
    Party party(kThree);
    party.sit_down(kOneHand);
    Guest& opener = on_turn(party);
    Guest& last = on_turn(party, 2);
    // The last bidder never hears that the table is ready to bid, yet the opener's bid still
    // brings the turn round to this seat and opens the widget.
    last.doom("check_ready_bid.php", kLostAnswer, kAlways);
    ASSERT_TRUE(party.play_to(opener, Prompt::Bid));
    opener.app.tap("Bid_Button");
    ASSERT_TRUE(party.play_to(last, Prompt::Bid));

    // Now the overdue answer gets through while the widget is open. It must not start the bidding
    // afresh or close the widget.
    last.mend_line();
    party.world.run_for(2);
    EXPECT_EQ(last.prompt(), Prompt::Bid);
    EXPECT_TRUE(last.app.shows("Your Bid..."));
    expect_good_end(party);
}

// This line is never mended, so the bid check stays unanswered to the end. The later stages of the
// hand must not wait for it.
TEST(LostPacket, ABidCheckThatOutlastsTheMeldsDoesNotBlockTheFirstTrick) {
    Party party(kThree);
    party.sit_down(kOneHand);
    Guest& last = on_turn(party, 2);
    last.doom("check_ready_bid.php", kLostAnswer, kAlways);
    expect_good_end(party);
}

TEST(LostPacket, ALateAnswerToARobotsTrumpLeavesTheTurnAlone) {
    // The first melds of the day are its best hand, which any tap continues from.
    for (const Prompt moment : {Prompt::Continue, Prompt::Card}) {
        Party party(kAlone);
        Guest& ann = party[0];
        ann.doom("send_trump.php", kLostAnswer, kAlways);
        party.sit_down(kOneHand);
        ASSERT_TRUE(party.play_to(ann, Prompt::Bid));
        // Ann passes so that a robot wins the bidding and her device has to send its choice of
        // trumps, whose answers are all lost.
        ann.app.tap("Player_Pass");
        ASSERT_TRUE(party.play_until(
            [&] { return ann.prompt() == moment && ann.table().turn == kUserSeat; }));

        // The answer arrives when the turn has long moved on to Ann. Passing the turn on at that
        // point would take her move away.
        ann.mend_line();
        party.world.run_for(3);
        EXPECT_EQ(ann.table().turn, kUserSeat);
        expect_good_end(party);
    }
}

TEST(LostPacket, ARobotThatTakesASeatMovesEvenIfTheUsersCardWasUnanswered) {
    Party party(kTwo);
    party.sit_down(kOneHand);
    Guest& ann = party[0];
    // With fewer than two cards on the table, someone still has to follow after Ann's card, so a
    // robot held up by her unanswered card would stall the trick.
    ASSERT_TRUE(party.play_until(
        [&] { return ann.prompt() == Prompt::Card && ann.table().trickcards.size() < 2; }));
    party.quit(party[1]);
    ann.doom("send_trick.php", kLostAnswer, 3);
    expect_good_end(party);
}

TEST(LostPacket, ARepeatedTrickCheckHoldsTheLeadBack) {
    Party party(kThree);
    party.sit_down(kOneHand);
    // Once trumps are named the bidder is on turn to lead, so the seat after that is the first to
    // follow.
    ASSERT_TRUE(
        party.play_until([&] { return served_game(party).hand().table().trump.has_value(); }));
    Guest& follower = on_turn(party, 1);
    follower.doom("check_ready_trick.php", kLostAnswer, 4);
    const auto checks = [&] { return follower.sent_to("check_ready_trick.php"); };
    ASSERT_TRUE(party.play_until([&] { return checks().size() == 1; }));
    const std::size_t check_ins = follower.sent_to("m_check_in.php").size();

    ASSERT_TRUE(party.play_until([&] { return checks().size() == 5; }));
    // All five checks are the same question repeated, not checks of later tricks.
    EXPECT_THAT(checks(), Each(Field(&SentRequest::text, checks().front().text)));
    // No check-in between the first check and the fifth means that no message was fetched, so a
    // lead cannot reach a table that is not ready for it.
    EXPECT_EQ(follower.sent_to("m_check_in.php").size(), check_ins);
    expect_good_end(party);
}

// A page from some network in between is an answer, but it carries no status. Taking it for
// consent would leave the service without the move, so the move has to be sent again.
TEST(LostPacket, AnAnswerWithoutAStatusIsNoAcceptedMove) {
    const std::pair<std::string, bool> cases[] = {
        {"send_trick.php", false}, {"send_trick.php", true},   {"send_bid.php", true},
        {"send_pass.php", true},   {"send_discard.php", true}, {"send_trump.php", true},
    };
    for (const auto& [endpoint, of_robot] : cases) {
        SCOPED_TRACE(endpoint + (of_robot ? " of a robot" : ""));
        Party party(kAlone);
        Guest& ann = party[0];
        // One device sends the moves of Ann and of both robots to the same endpoints, so the user
        // id in the request picks whose move is hit.
        for (const int id : of_robot ? std::vector{2, 3} : std::vector{ann.user.id}) {
            ann.doom(endpoint, forged("<html>Welcome to our hotel</html>"), 1,
                     Common::tagged("user_id", id));
        }
        party.sit_down({.min_bid = 10, .points_to_win = 1});
        ASSERT_TRUE(party.play_to(ann, Prompt::Bid));
        ann.app.tap("Player_Pass");
        expect_good_end(party);
        EXPECT_GE(ann.sent_to(endpoint).size(), 2U);
    }
}

// The same foreign page at a table of three people, where every seat has its own device. Each one
// meets it once at each endpoint, whichever of them bids, passes or buries.
TEST(LostPacket, AnAnswerWithoutAStatusDoesNotStrandTheBidding) {
    for (const char* endpoint : {"send_bid.php", "send_pass.php", "send_discard.php"}) {
        SCOPED_TRACE(endpoint);
        Party party(kThree);
        party.sit_down(kOneHand);
        for (int place = 0; place < kSeatCount; ++place) {
            on_turn(party, place).doom(endpoint, forged("<html>Welcome to our hotel</html>"));
        }
        ASSERT_TRUE(party.give_widow_to(on_turn(party)));
        expect_good_end(party);
    }
}

// The service refuses the card three times, and the fourth offer is accepted. From the first to
// the fourth lie three pauses of a second, hence about 3 seconds, and the card must be the same.
TEST(LostPacket, ACardThatComesTooEarlyIsOfferedAgainEverySecond) {
    Party party(kThree);
    party[0].doom("send_trick.php", forged("<error>1</error>"), 3);
    party.sit_down(kOneHand);
    expect_good_end(party);
    const auto offers = party[0].sent_to("send_trick.php");
    EXPECT_EQ(offers.at(3).text, offers.at(0).text);
    EXPECT_NEAR(offers.at(3).time - offers.at(0).time, 3, 0.2);
}

TEST(LostPacket, ARobotsRefusedBuryingGoesOutAgainWithTheSameCards) {
    Party party(kAlone);
    Guest& ann = party[0];
    party.sit_down(kOneHand);
    ASSERT_TRUE(party.play_to(ann, Prompt::Bid));
    ann.app.tap("Player_Pass");
    ann.doom("send_discard.php", forged("<error>1</error>"));
    // The refused burying is followed by a forged order to bury for seat 2. The hand must come
    // through both with the scores of the service.
    ann.doom("get_bot_turn.php",
             forged("<error>0</error><discard_turn><turn>2</turn></discard_turn>"));
    expect_good_end(party);
}

TEST(LostPacket, TheBuryingDoesNotOvertakeTheAnswerToTheFinalPass) {
    Party party(kThree);
    party.sit_down(kOneHand);
    Guest& bidder = on_turn(party);
    Guest& last = on_turn(party, 2);
    // The first pass reaches the service and only its answer is lost, so the others play on. The
    // next six attempts do not arrive at all, which keeps this seat waiting while messages about
    // later moves come in.
    last.doom("send_pass.php", kLostAnswer);
    last.doom("send_pass.php", kLostRequest, 6);
    ASSERT_TRUE(party.give_widow_to(bidder));
    ASSERT_TRUE(party.play_to(last, Prompt::Card));
    // Seen from the last seat, seat 2 is the next one round, which is the bidder: 15 dealt and 3
    // from the widow, less 3 buried and 1 led, leaves 14.
    EXPECT_EQ(last.table().seat(2).hand.size(), 14U) << "the bidder has buried three and led one";
    expect_good_end(party);
}

// Eight beats without an answer must not keep Ann's device from moving the robots, as nobody else
// at the table could do it. Several seeds are tried, so that the outcome does not hang on a single
// course of play.
TEST(LostPacket, ABotMasterWhoseFirstHeartbeatsGoUnansweredStillPlaysTheRobots) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        Party party(kAlone, seed);
        party[0].doom("second_pulse.php", kLostAnswer, 8);
        party.sit_down(kOneHand);
        expect_good_end(party);
    }
}

}  // namespace
}  // namespace tresk
