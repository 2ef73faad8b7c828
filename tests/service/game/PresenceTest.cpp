/*
 * Plays games on the fixture's clock and checks what becomes of a seat whose player quits, falls
 * silent or holds the others up. Requests go out by seat through send and pulse, messages come
 * back through await_message, and the users charged with leaving gather in abandoned. A test first
 * opens a game and brings it to the phase it needs; where the next message matters, it drains the
 * waiting ones first.
 */
#include "service/game/GameFixture.h"

namespace tresk::service {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Presence : public GameFixture {
  protected:
    std::string pulse(int seat) { return send(seat, "second_pulse.php"); }
    void bid_until_turn_of(int seat) {
        // Each bid is one above the last, made by whoever's turn it is, so bidding must still be
        // open; when the seat already has the turn nothing is sent.
        while (turn() != seat) {
            send(turn(), "send_bid.php", tagged("bid", hand().table().current_bid + 1));
        }
    }
};

TEST_F(Presence, ALeaverIsReplacedWhenPlayWaitsForTheSeat) {
    open({11, 12, 1});
    bid_until_turn_of(3);
    quit(2);
    quit(2);
    EXPECT_THAT(abandoned, ElementsAre(12));
    EXPECT_EQ(get_xml_int(pulse(2), "e"), 7);
    EXPECT_EQ(games.game_of(12), std::nullopt);
    drain();
    EXPECT_EQ(users[2], 12) << "not its turn yet";

    bid_until_turn_of(2);
    // Seat 2 still has no robot to play it, so the master gets no turn until the replacement has
    // come, behind the bid.
    EXPECT_EQ(send(1, "get_bot_turn.php"), tagged("error", 0));
    EXPECT_THAT(await_message(1), HasSubstr("<bid>"));
    const std::string replace = await_message(1);
    EXPECT_EQ(get_xml_int(replace, "bot_id"), 2) << "robot 1 is seated";
    EXPECT_EQ(get_xml_data(replace, "dn"), "Robot 2");
    EXPECT_EQ(get_xml_data(send(1, "get_bot_turn.php"), "bid_turn"), tagged("turn", 2));

    EXPECT_EQ(status(2, "send_pass.php"), 0);
    EXPECT_EQ(send(1, "get_bot_turn.php"), tagged("error", 0)) << "the master sees this turn come";
}

TEST_F(Presence, ANewMasterLearnsItsRoleByHeartbeatBeforeTheMessage) {
    open({11, 1, 13});
    bid_until_turn_of(2);
    drain();
    quit(1);
    // The turn is the robot's at seat 2, for which seat 1 answered until it quit.
    send(2, "send_pass.php");
    EXPECT_EQ(turn(), 2) << "the old master's last request counts no more";
    EXPECT_EQ(check_in(3), "");
    EXPECT_EQ(get_xml_int(pulse(3), "b"), 3);
    const GameTime switched = now;
    const std::string replace = await_message(3);
    EXPECT_GE(now - switched, 2s);
    EXPECT_EQ(get_xml_int(replace, "bm"), 3);
    EXPECT_EQ(get_xml_int(replace, "pos"), 1);
    EXPECT_EQ(get_xml_data(send(3, "get_bot_turn.php"), "bid_turn"), tagged("turn", 2));
}

TEST_F(Presence, ADepartedMastersLateBuryingIsLeftToTheNewMaster) {
    open({11, 1, 13});
    bid_until_turn_of(2);
    bid_and_win(40);
    drain();
    quit(1);
    await_message(3, 30s);
    // The very same request fails here and succeeds below, once seat 3 has asked for the robot's
    // turn.
    EXPECT_NE(status(2, "send_discard.php", first_cards_of_bidder()), 0);
    EXPECT_EQ(get_xml_data(send(3, "get_bot_turn.php"), "discard_turn"), tagged("turn", 2));
    EXPECT_EQ(status(2, "send_discard.php", first_cards_of_bidder()), 0);
}

TEST_F(Presence, OneLostHeartbeatIsForgivenButNotSilence) {
    open();
    silent[2] = true;
    // Silence is charged somewhere between 14 and 28 seconds.
    wait(14s);
    EXPECT_TRUE(abandoned.empty());
    wait(14s);
    EXPECT_THAT(abandoned, ElementsAre(12));
}

struct Silence {
    const char* name;
    // Seat 1 comes first, so {true, false, true} charges users 11 and 13.
    std::array<bool, 3> silent;
    std::vector<int> charged;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of raw bytes.
void PrintTo(const Silence& silence, std::ostream* out) {
    *out << silence.name;
}

class SilentTogether : public Presence, public ::testing::WithParamInterface<Silence> {};

// Those who fall silent in the same second are judged alike, whatever their seats: by who stays.
TEST_P(SilentTogether, AreJudgedAlike) {
    open();
    silent.values = GetParam().silent;
    wait(28s);
    EXPECT_EQ(abandoned, GetParam().charged);
}

INSTANTIATE_TEST_SUITE_P(Presence, SilentTogether,
                         ::testing::Values(Silence{"Everybody", {true, true, true}, {}},
                                           Silence{"OneAndThree", {true, false, true}, {11, 13}},
                                           Silence{"TwoAndThree", {false, true, true}, {12, 13}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Presence, WhoSitsOnTheTrumpChoiceIsReplacedAndHasAbandonedTheGame) {
    open();
    const int bidder = turn();
    bid_and_win();
    send(bidder, "send_discard.php", first_cards_of_bidder());
    // The choice runs out between 105 and 115 seconds.
    wait(105s);
    EXPECT_EQ(people().size(), 3U);
    wait(10s);
    EXPECT_EQ(people().size(), 2U);
    EXPECT_THAT(abandoned, ElementsAre(users[bidder]));
    drain();
    EXPECT_THAT(send(people().front(), "get_bot_turn.php"), HasSubstr("<trump_turn>"));
}

TEST_F(Presence, LeavingNobodyButRobotsCostsNothing) {
    open({11, 12, 1});
    // User 11 is still there to be let down, but when he quits only robots remain.
    quit(2);
    quit(1);
    EXPECT_THAT(abandoned, ElementsAre(12));
}

TEST_F(Presence, ABarrierStopsWaitingForAStuckClientAndKeepsTheOthersAlive) {
    open();
    play_until_tricks();
    drain();
    // Seat 2 never reports ready, so the barrier holds the others; the empty answer below ends
    // seat 1's long wait without news.
    for (int seat : {1, 3}) send(seat, "send_trick_ready.php", tagged("s", 1));
    const std::string empty_message = tagged("e", 0) + tagged("mid", last_mid[1] + 1);
    EXPECT_EQ(await_message(1, 60s), empty_message);
    wait(120s);
    EXPECT_THAT(abandoned, ElementsAre(12));
    EXPECT_TRUE(pass_trick_barrier(1));
}

TEST_F(Presence, ThoseWhoAllHoldTheGameUpAreJudgedAlike) {
    open();
    play_until_tricks();
    drain();
    wait(120s);
    EXPECT_TRUE(people().empty());
    EXPECT_TRUE(abandoned.empty()) << "nobody was left in the lurch";
}

TEST_F(Presence, AGameWithoutPeopleEndsWithoutAResultAndIsForgotten) {
    open({11, 1, 2});
    EXPECT_EQ(games.game_of(11), kGameId);
    bid_until_turn_of(2);
    // Starting a game that seats user 11 takes him out of the first one, which ends because its
    // other seats are robots.
    games.start({.game_id = kGameId + 1, .user_ids = {1, 11, 2}}, now);
    EXPECT_TRUE(abandoned.empty()) << "only robots were left";
    EXPECT_FALSE(games.is_running(kGameId));
    EXPECT_GT(status(2, "send_pass.php"), 1) << "a robot's move that was still on its way";
    EXPECT_EQ(games.game_of(11), kGameId + 1);
    wait(5min);
    EXPECT_EQ(games.find(kGameId), nullptr);
    EXPECT_EQ(games.find(kGameId + 1), nullptr);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(get_xml_data(pulse(1), "s"), "9");
    EXPECT_GT(status(1, "get_game.php"), 1);
    quit(1);
}

}  // namespace
}  // namespace tresk::service
