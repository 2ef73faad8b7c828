/*
 * Plays out how a person leaves a running game or its summary, and what the others then see. A
 * guest leaves by the back key or the menu, a question comes first, and on confirmation the
 * service hears of it and a robot takes the seat. The tests follow that robot to a good end of the
 * game, and check that the wording of the question and the record of abandoned games depend on
 * whether other people are left. The summary is tested here too, since leaving from there must not
 * count as quitting.
 */
#include <set>

#include "TableShapes.h"
#include "online/OnlineTest.h"

namespace tresk {
namespace {

using Common::tagged;
using testing::Contains;
using testing::HasSubstr;

// A missing node and a disabled button both give false. The target must name a node that has a
// button, because only the node itself is tested for null.
bool can_press(HeadlessApp& app, std::string_view target) {
    const Node* node = app.find(target);
    return node && node->button->interactable;
}

TEST(Leaving, AsksFirstAndThenGivesTheSeatAndTheRobotsAway) {
    Party party(kTwo);
    party.sit_down(kOneHand);
    HeadlessApp& ann = party[0].app;
    HeadlessApp& bob = party[1].app;
    ASSERT_TRUE(party.play_to(party[0], Prompt::Card));
    ann.back();
    // Cancelling must leave the game running, since the second way to the question, through the
    // menu, starts from there.
    ann.tap("ConfirmExit/CancelButton");
    ann.tap("MenuButton");
    ann.tap("Leave Game");
    ann.tap("ConfirmExit/ConfirmButton");
    await_scene(party.world, ann, scenes::kMenu, 2);
    EXPECT_EQ(party[0].sent_to("send_i_quit.php").at(0).text, party[0].user.user_id());

    ASSERT_TRUE(party.play_until([&] { return bob.find("BotMessage"); }, 10));
    EXPECT_TRUE(bob.shows("Ann was removed from the game and replaced with a robot..."));
    // The condition never holds, so this simply plays on for 4.1 seconds, after which the notice
    // must have closed by itself.
    party.play_until([] { return false; }, 4.1);
    EXPECT_FALSE(bob.find("BotMessage"));
    expect_good_end(party);
}

// The wording depends on who is left: while Bob sits there, leaving is called abandoning, and once
// a robot has his seat it costs nothing.
TEST(Leaving, TheQuestionSaysLeavingCostsNothingOnceOnlyRobotsAreLeft) {
    Party party(kTwo);
    party.sit_down();
    HeadlessApp& ann = party[0].app;
    ann.back();
    EXPECT_TRUE(ann.shows("the game will count as abandoned"));
    // The second press closes the question again, so that the game can go on to Bob's bid.
    ann.back();
    ASSERT_TRUE(party.play_to(party[1], Prompt::Bid));
    party.quit(party[1]);
    ASSERT_TRUE(party.play_until([&] { return ann.find("BotMessage"); }, 10));
    ann.back();  // the notice first
    // One press closes one thing: the notice has gone, and the question has not opened along with
    // it.
    EXPECT_FALSE(ann.find("BotMessage") || ann.find("ConfirmExit2"));
    ann.back();
    EXPECT_TRUE(ann.shows("Only robots are left at the table, so leaving now costs you nothing."));
    EXPECT_FALSE(ann.shows("abandoned"));
}

// Here the question is already open when Bob leaves, so its text has to change in place. Otherwise
// Ann would decide on a warning that no longer applies.
TEST(Leaving, TheOpenQuestionFollowsTheSeats) {
    Party party(kTwo);
    party.sit_down();
    Guest& ann = party[0];
    ASSERT_TRUE(party.play_to(party[1], Prompt::Bid));
    ann.app.back();
    EXPECT_TRUE(ann.app.shows("the game will count as abandoned"));
    party.quit(party[1]);
    ASSERT_TRUE(party.play_until([&] { return ann.app.find("BotMessage"); }, 10));
    EXPECT_TRUE(ann.app.shows("Only robots are left at the table"));
    EXPECT_FALSE(ann.app.shows("abandoned"));

    ann.app.tap("ConfirmExit2/ConfirmButton");  // above the notice
    await_scene(party.world, ann.app, scenes::kMenu, 2);
    // The wording alone is not enough: the service's own record must show no abandoned game for
    // Ann.
    const auto record = party.service.service.subjects().players.find(ann.user.id);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->abandoned, 0);
}

// A robot that takes a seat in the middle of a turn must make the very move the person owed, or
// the other two would wait for ever. A fresh party is stopped at each kind of move.
TEST(Leaving, TheNewRobotMakesWhicheverMoveWasDue) {
    for (const Prompt due : {Prompt::Bid, Prompt::Bury, Prompt::Trump, Prompt::Card}) {
        SCOPED_TRACE(static_cast<int>(due));
        Party party(kThree);
        party.sit_down(kOneHand);
        // Burying and naming trumps fall to whoever wins the widow, so Bob has to win it first.
        // For the bid this would come too late, as the bidding would be over.
        if (due != Prompt::Bid) {
            ASSERT_TRUE(party.give_widow_to(party[1]));
        }
        ASSERT_TRUE(party.play_to(party[1], due));
        party.quit(party[1]);
        expect_good_end(party);
    }
}

// The notice about the robot offers to block, and that must still name Bob and send his id
// although a robot now has the seat.
TEST(Leaving, BlockingStillMeansThePersonWhoLeft) {
    Party party(kThree);
    party.sit_down(kOneHand);
    Guest& ann = party[0];
    party.quit(party[1]);
    ASSERT_TRUE(party.play_until([&] { return ann.app.find("BotMessage"); }));
    ann.app.tap("BotMessage/BlockButton");
    EXPECT_EQ(ann.app.text_of("BlockUser/Name"), "Bob");
    ann.app.tap("BlockUser/ConfirmButton");
    EXPECT_EQ(ann.sent_to("send_block_user.php").at(0).text,
              tagged("game_id", Party::kGameId) + ann.user.user_id() +
                  tagged("block_id", party[1].user.id));
    // The game is still running, so closing the panel must not bring up the summary.
    EXPECT_FALSE(ann.app.find("GameSummary"));

    expect_good_end(party);
    party.world.run_for(3);
    // The summary remembers the block made during the game and does not offer it twice, while the
    // offer of friendship for the same seat stays open.
    EXPECT_FALSE(can_press(ann.app, "GSOpponent1/BlockButton"));
    EXPECT_TRUE(can_press(ann.app, "GSOpponent1/AddFriendButton"));
}

// Each press takes away one layer: first the player's panel, then nothing is left to close and the
// question opens, then the question itself closes.
TEST(Leaving, TheBackKeyClosesPanelsBeforeItAsks) {
    Party party(kThree);
    party.sit_down();
    HeadlessApp& ann = party[0].app;
    ann.tap("Opponent2Panel/Avatar/Button");
    EXPECT_EQ(ann.text_of("PlayerInfoName"), "Cy");
    EXPECT_EQ(ann.text_of("PlayerInfoRating"), "1036");
    ann.back();
    EXPECT_FALSE(ann.find("PlayerInfoPanel") || ann.find("ConfirmExit"));
    ann.back();
    EXPECT_TRUE(ann.find("ConfirmExit"));
    ann.back();
    EXPECT_FALSE(ann.find("ConfirmExit"));
}

// Two presses at one instant: the panel has gone at the first, so the second asks.
TEST(Leaving, ThePanelOfMeldsHidesAtTheBackKey) {
    Party party(kTwo);
    party.sit_down();
    HeadlessApp& ann = party[0].app;
    ASSERT_TRUE(party.play_to(party[0], Prompt::Melds));
    ann.back();
    EXPECT_FALSE(ann.find("MeldWidget"));
    ann.back();
    EXPECT_TRUE(ann.find("ConfirmExit"));
}

TEST(Leaving, TheBackKeyOnAMeldDetailClosesTheDetailAlone) {
    Party party(kAlone);
    party.sit_down();
    Guest& ann = party[0];
    const TableView& view = ann.game().view();
    std::set<int> shown;
    // Notes whose melds are on show and returns false throughout, so it can serve as a wait
    // condition that records without ending the wait.
    const auto note_panel = [&] {
        if (view.objects.MeldWidget->active || ann.app.find("BestHand"))
            shown.insert(ann.table().turn);
        return false;
    };
    // The recorder is evaluated first at each look, so no panel goes unnoted. The wait ends at the
    // melds of a seat other than 1 that offer their details.
    ASSERT_TRUE(party.play_until(
        [&] { return note_panel() || (ann.app.find("MeldInfoButton") && ann.table().turn != 1); }));
    const int robot = ann.table().turn;
    ann.app.tap("MeldInfoButton");
    party.world.run_for(1);
    ASSERT_TRUE(ann.app.find("MeldDetailPanel"));
    ann.app.back();
    EXPECT_FALSE(ann.app.find("MeldDetailPanel") || ann.app.find("ConfirmButton"));
    EXPECT_TRUE(ann.app.find("MeldWidget"));
    // The back key must not count as the tap that continues, which would pass the turn on and skip
    // the rest of this robot's panel.
    EXPECT_EQ(ann.table().turn, robot);
    // With Ann's own play switched off, the panels have to move on by themselves. Together with
    // those noted before, all three seats must have shown theirs.
    ann.plays = false;
    party.world.run_until(note_panel, 20);
    EXPECT_EQ(shown.size(), 3U);
}

TEST(Summary, OffersEachFriendshipOnceAndLeavesWithoutAQuitNotice) {
    Party party(kThree);
    party.sit_down(kOneHand);
    expect_good_end(party);
    party.world.run_for(200);  // the give-up clock has stopped
    Guest& ann = party[0];
    EXPECT_EQ(ann.error(), "");

    ann.app.tap("GSOpponent2/AddFriendButton");
    // The summary gives way while the friendship panel is open. Cancelling brings it back with the
    // button still usable, and only confirming disables the button, for that opponent alone.
    EXPECT_FALSE(ann.app.find("GameSummary"));
    ann.app.tap("AddFriend/CancelButton");
    ann.app.tap("GSOpponent2/AddFriendButton");
    ann.app.tap("AddFriend/ConfirmButton");
    EXPECT_FALSE(can_press(ann.app, "GSOpponent2/AddFriendButton"));
    EXPECT_TRUE(can_press(ann.app, "GSOpponent1/AddFriendButton"));
    party.world.run_for(1);
    // Asks the service directly, since a disabled button does not prove that the request arrived.
    EXPECT_THAT(party.service.call("get_friends.php", ann.user.u()), HasSubstr("<d>Cy</d>"));

    ann.app.back();
    EXPECT_EQ(ann.app.scene_name(), scenes::kMenu);
    EXPECT_TRUE(ann.sent_to("send_i_quit.php").empty());
}

TEST(Summary, EachSeatReportsAndHearsTheSameWinner) {
    Party party(kThree);
    for (Guest& guest : party.guests) {
        guest.app.device.prefs.set_int(pref::kSoundOn, 1);
        // With four wins on record, the next one brings up the rating prompt, which the losers
        // must not see.
        guest.app.device.prefs.set_int(pref::kWinCount, 4);
    }
    party.sit_down(kOneHand);
    expect_good_end(party);
    party.world.run_for(3);
    // Zero is no seat, so a missing winner stops the test at the assertion before it can be used
    // as an index.
    const int winner = party[0].game().winner().value_or(0);
    ASSERT_TRUE(is_seat(winner));
    for (Guest& guest : party.guests) {
        EXPECT_FALSE(rings_a_seat(guest.game().view()) || fills_a_bar(guest.game().view()));
    }

    for (const int seat : kSeats) {
        Guest& guest = party[seat - 1];
        const HeadlessDevice& device = guest.app.device;
        const bool won = seat == winner;
        EXPECT_EQ(guest.app.text_of("GSWinnerText"),
                  won ? "You Won!" : party[winner - 1].user.name + " won!");
        EXPECT_THAT(device.audio.played, Contains(won ? Sound::Win : Sound::Lose));
        EXPECT_EQ(device.shell.rating_prompts, won ? 1 : 0);
        EXPECT_THAT(device.analytics.ended_levels, Contains("OnlineGame"));

        // The seat reports the next one round as the first loser, or itself if that one has won.
        // With winner 2, seat 1 reports 1 and then 6 - 2 - 1 = 3, while seat 2 reports 3 and then
        // 1.
        const int loser1 = next_turn(seat) == winner ? seat : next_turn(seat);
        EXPECT_THAT(guest.sent_to("send_game_finish.php").at(0).text,
                    testing::EndsWith(tagged("winner1", winner) + tagged("winner2", winner) +
                                      tagged("loser1", loser1) +
                                      tagged("loser2", 1 + 2 + 3 - winner - loser1)));
    }
}

}  // namespace
}  // namespace tresk
