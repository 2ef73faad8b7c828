/*
 * Plays complete games from the deal to the end and compares them with what the service knows. A
 * game on a sound network must agree with the service without ever fetching a hand again. The
 * tests also cover the way from the menu into a game and back, and the form of the requests that a
 * game sends.
 */
#include <set>

#include "online/OnlineTest.h"

namespace tresk {
namespace {

TEST(WholeGame, EndsWithTheScoresOfTheServiceAndNeedsNoResynchronisation) {
    const std::pair<std::vector<std::string>, HouseRules> cases[] = {
        {kThree, {.points_to_win = 50}},
        {kTwo, {.double_deck = true, .min_bid = 35, .bid_increment = 5, .points_to_win = 80}},
        {kAlone, {.points_to_win = 50, .trump_marriage = true}},
    };
    for (const auto& [names, rules] : cases) {
        SCOPED_TRACE(names.size());
        // The number of names doubles as the seed, so each case plays a different game.
        Party party(names, names.size());
        party.sit_down(rules);
        expect_good_end(party);
        for (Guest& guest : party.guests) EXPECT_TRUE(guest.sent_to("request_sync.php").empty());
    }
}

TEST(WholeGame, IsReachedFromTheMenuAndLeadsBackToIt) {
    Party party(kTwo);
    for (Guest& guest : party.guests) guest.app.launch();
    start_game_with_friends(party.world, party.apps());
    for (Guest& guest : party.guests) await_scene(party.world, guest.app, scenes::kOnlineGame);
    HeadlessApp& host = party[0].app;
    EXPECT_TRUE(host.device.shell.kept_awake);
    EXPECT_EQ(host.device.prefs.get_int(pref::kPlayedOnlineGame), 1);

    expect_good_end(party);
    party.world.run_for(3);
    // A game among friends ends with the offer to play again in place of the summary. From there
    // one guest goes to the menu, while the other waits for a new table.
    EXPECT_FALSE(host.find("GameSummary"));
    host.tap("PlayAgain/Main Menu");
    EXPECT_EQ(host.scene_name(), scenes::kMenu);
    party[1].app.tap("PlayAgain/Play Again");
    EXPECT_EQ(party[1].app.scene_name(), scenes::kTableWaitingRoom);
}

// "<g>1</g><u>2</u>" gives "g u".
std::string tags_of(std::string_view text) {
    std::string tags;
    for (const std::string_view piece : Common::split(text, '<')) {
        // A closing tag gives a piece that starts with a slash and is skipped. No piece may be
        // empty, because its first character is read.
        if (piece.front() != '/') tags += std::string(piece.substr(0, piece.find('>'))) + " ";
    }
    // Cuts off the last space. Without any tags the length wraps round to the largest value, and
    // the result is simply empty.
    return tags.substr(0, tags.size() - 1);
}

// The service reads few of these fields, so a game would not notice a change.
TEST(WholeGame, EveryRequestKeepsItsForm) {
    const std::string sender = "game_id user_id sk";
    const std::string poller = "g u sk";
    const std::string scores = sender + " team1_score team2_score team3_score";
    // The comparison works both ways: a request missing from the game, an unknown one, or a second
    // form of a known one makes the sets differ.
    const std::set<std::pair<std::string, std::string>> expected{
        {"get_game.php", sender},
        {"m_check_in.php", poller + " m"},
        {"second_pulse.php", poller},
        {"send_parity.php", poller + " p b"},
        {"send_deal_finish.php", sender},
        {"send_bid_ready.php", sender},
        {"check_ready_bid.php", poller + " p"},
        {"send_bid.php", sender + " bid"},
        {"send_pass.php", sender},
        {"send_discard.php", sender + " cards"},
        {"send_trump.php", sender + " trump"},
        {"send_melds.php", sender + " meldcards meldpoints"},
        {"send_trick_ready.php", sender + " s"},
        {"check_ready_trick.php", poller + " p s"},
        {"check_trick_start.php", poller + " t"},
        {"send_trick.php", sender + " card"},
        {"send_end_trick.php", sender + " trickpoints surrender takerest"},
        {"send_hand_finish.php", scores},
        {"send_hand_ready.php", sender},
        {"check_ready_hand.php", poller + " p"},
        {"send_game_finish.php", scores + " winner1 winner2 loser1 loser2"},
    };
    Party party(kAlone);
    // A goal of 100 points keeps the game from ending with its first hand, so that the requests
    // between two hands occur as well.
    party.sit_down({.points_to_win = 100});
    expect_good_end(party);
    std::set<std::pair<std::string, std::string>> forms;
    for (const SentRequest& each : party[0].sent) forms.emplace(each.endpoint, tags_of(each.text));
    EXPECT_EQ(forms, expected);
}

TEST(WholeGame, TheBestHandOfTheDayGetsAPanelOfItsOwn) {
    Party party(kThree);
    // The service alone decides which hand is the best of the day, so its answer is forged here.
    // The points on the panel still come from Ann's own melds.
    party[0].doom("send_melds.php", forged("<bh>1</bh>"));
    party.sit_down();
    HeadlessApp& ann = party[0].app;
    ASSERT_TRUE(party.play_until([&] { return ann.find("BestHand"); }));
    const int points = party[0].table().seat(kUserSeat).melds.points;
    EXPECT_TRUE(ann.shows("Today's Best Hand..." + std::to_string(points) + " points!"));
    // A tap in the corner, away from any particular button, must be enough to close the panel.
    ann.tap_at({1, 1});
    party.world.run_for(0.3);
    EXPECT_FALSE(ann.find("BestHand"));
}

}  // namespace
}  // namespace tresk
