/*
 * Checks what is kept on the device between runs: house rules, the account, win and loss records
 * and the seated players. Each test writes through the storing functions, or plants damaged text
 * directly, and then reads back through the matching functions. Preferences and secrets are
 * in-memory objects created anew, so no test sees another's data.
 */
#include <gmock/gmock.h>

#include "core/Account.h"
#include "core/GameStats.h"
#include "core/HouseRules.h"
#include "core/SeatedPlayers.h"
#include "platform/headless/HeadlessDevice.h"

namespace tresk {
namespace {

TEST(StoredRules, FirstRunThenSwitchingTheDeckAndBack) {
    Preferences prefs;
    EXPECT_FALSE(has_preferences(prefs));
    set_defaults(prefs);
    EXPECT_TRUE(has_preferences(prefs));
    // The whole map is compared, so a new stored setting must be added here as well.
    EXPECT_EQ(prefs.values(), (Preferences::Values{{"doubleDeck", 0},
                                                   {"soundOn", 1},
                                                   {"card_speed", 60},
                                                   {"undoOn", 1},
                                                   {"BidToWinOn", 0},
                                                   {"minTrickPoints", 1},
                                                   {"minBid", 20},
                                                   {"bidIncrement", 1},
                                                   {"PointsToWin", 150},
                                                   {"MustThrowHigher", 0},
                                                   {"WhichWinner", 0},
                                                   {"TrumpMarriage", 0}}));

    prefs.set_int("MustThrowHigher", 2);
    prefs.set_string("current_game", "a single-deck game");
    // The switch brings in the double deck's bids and the given 300 points, keeps MustThrowHigher
    // and drops the saved game, which belongs to the other deck. The offline table turns the 300
    // into 250.
    switch_deck(prefs, 300);
    EXPECT_EQ(stored_house_rules(prefs), (HouseRules{true, 35, 5, 300, 2, 2, true}));
    EXPECT_EQ(offline_house_rules(prefs), (HouseRules{true, 35, 5, 250, 2, 2, true}));
    EXPECT_FALSE(prefs.has("current_game"));
    switch_deck(prefs, 300);
    // Going back restores the single-deck defaults, so the 300 passed in has no effect this time,
    // and MustThrowHigher is still 2.
    EXPECT_EQ(stored_house_rules(prefs), HouseRules{.must_throw_higher = 2});
}

TEST(StoredRules, TheOfflineTableReplacesValuesOutOfRange) {
    // An empty store gives 0 for min_bid and min_trick_points, whereas a stored -1 below gives the
    // HouseRules defaults. points_to_win becomes 100 either way.
    EXPECT_EQ(offline_house_rules(Preferences()),
              (HouseRules{.min_bid = 0, .points_to_win = 100, .min_trick_points = 0}));
    Preferences prefs;
    store_house_rules(prefs, {false, -1, -1, -1, -1, -1, false, -1});
    EXPECT_EQ(offline_house_rules(prefs), HouseRules{.points_to_win = 100});
}

TEST(StoredAccount, KeepsTheKeySecretAndTheProfileAfterLogOut) {
    HeadlessDevice device;
    Account account(device.prefs, device.secrets);
    EXPECT_EQ(account.player_name(), "Player");
    account.log_in(42, "key");
    account.set_player_name("Ann");
    // Comparing every stored value shows that the session key is not among the preferences.
    EXPECT_EQ(device.prefs.values(),
              (Preferences::Values{{"User_ID", 42}, {"player_name", "Ann"}}));
    EXPECT_EQ(account.session_key(), "key");

    account.log_out();
    EXPECT_FALSE(account.user_id());
    EXPECT_EQ(account.session_key_or_stars(), "********");
    EXPECT_EQ(account.player_name(), "Ann");
}

TEST(StoredAccount, DrawsTheDeviceIdOnceAndGivesTheLastSceneOnce) {
    HeadlessDevice device;
    Account account(device.prefs, device.secrets);
    const std::string id = account.device_id(device.random);
    EXPECT_THAT(id, testing::MatchesRegex("[A-Z0-9]{12}"));
    // The generator has moved on by now, so an equal id must come from storage and not from a
    // second draw.
    EXPECT_EQ(account.device_id(device.random), id);

    account.set_last_scene("Opponents");
    EXPECT_EQ(account.take_last_scene("Menu"), "Opponents");
    // The first take removes the stored scene, so the second falls back to its argument.
    EXPECT_EQ(account.take_last_scene("Menu"), "Menu");
}

TEST(StoredRecords, CountUpInPlaceAndSurviveDamage) {
    const std::string other = "<Player_Losses>3</Player_Losses>\n";
    const auto wins = [](const std::string& count) {
        return "<Vazu_Wins>" + count + "</Vazu_Wins>\n";
    };
    // A record is updated where it stands (9 becomes 11) and otherwise added at the end, after a
    // line break if the text lacks one. A count that is no number starts again from 0, the largest
    // int stays put, and a tag that is never closed is left alone beside a new record.
    const std::pair<std::string, std::string> after_two_wins[] = {
        {other, other + wins("2")},
        {wins("9") + other, wins("11") + other},
        {wins("many") + other, wins("2") + other},
        {wins("2147483647") + other, wins("2147483647") + other},
        {"<Vazu_Wins>7\n" + other, "<Vazu_Wins>7\n" + other + wins("2")},
        {other + "<Vazu_Wins>", other + "<Vazu_Wins>\n" + wins("2")},
    };
    for (const auto& [before, after] : after_two_wins) {
        Preferences prefs;
        prefs.set_string("game_stats", before);
        save_win(prefs, "Vazu");
        save_win(prefs, "Vazu");
        EXPECT_EQ(prefs.get_string("game_stats"), after);
        save_losses(prefs, kUserRecordName);
        // The player's own record must survive each damaged text: 3 losses become 4, and the
        // missing wins read as 0.
        EXPECT_EQ(offline_record(prefs, kUserRecordName), (WinsAndLosses{0, 4}));
    }
}

TEST(StoredSeats, ReadBackOnlyWhenTheyMakeATable) {
    using Players = std::vector<PlayerClass>;
    // The positions are those seen from server seat 2: seats 1, 2 and 3 appear locally as 3, 1 and
    // 2. The fifth value has no tag in the text below, so the round trip does not cover it.
    const Players players{{11, "Ann", 4, 1500, 0, 7, 8, 9, 1, 3, true, false},
                          {12, "Bo", 100, 1400, 0, 0, 0, 0, 2, 1},
                          {3, "Zizevu", 0, 0, 0, 0, 0, 0, 3, 2, false, true}};
    const std::string text = write_seated_players(players);
    EXPECT_THAT(
        text,
        testing::StartsWith(
            "<id>11</id><display_name>Ann</display_name><avatar_id>4</avatar_id><rating>1500</"
            "rating>"
            "<wins>7</wins><losses>8</losses><abandoned>9</abandoned>"
            "<server_table_position>1</server_table_position><local_position>3</local_position>"
            "<friend>1</friend><blocked>0</blocked>\n"));
    EXPECT_EQ(read_seated_players("\n" + text + "\n"), players);

    // Each change breaks one demand: three players, valid and distinct ids, positions in range and
    // distinct. The swap keeps the positions distinct but seats the players the wrong way round,
    // and the last change puts two players in one seat.
    const std::function<void(Players&)> damages[] = {
        [](Players& p) { p.pop_back(); },
        [](Players& p) { p[0].user_id = -1; },
        [](Players& p) { p[0].user_id = 12; },
        [](Players& p) { p[0].server_table_position = 4; },
        [](Players& p) { p[1].local_position = 2; },
        [](Players& p) { std::swap(p[0].local_position, p[2].local_position); },
        [](Players& p) { p[0].server_table_position = 3, p[0].local_position = 2; },
    };
    for (const auto& damage : damages) {
        Players damaged = players;
        damage(damaged);
        // damage must be a reference into the array, because its address gives the number of the
        // failing case.
        EXPECT_FALSE(read_seated_players(write_seated_players(damaged))) << &damage - damages;
    }
}

}  // namespace
}  // namespace tresk
