/*
 * Opens the table list scene on scripted or served answers and checks what a row shows, which
 * entry rule turns the user away, and how the scene takes failures, an ended session and the back
 * key. A scripted answer stays in force for later requests until the script is cleared, after
 * which the service answers. Time passes only as the world is run, so an answer or the next poll
 * has to be given its seconds before it is checked.
 */
#include "lobby/LobbyTest.h"

namespace tresk {
namespace {

using Common::tagged;

const std::string kList = "get_select_table.php";

class SelectTableTest : public LobbyTest {
  protected:
    // The answer is scripted before the launch because the scene asks for its list within the
    // first second, which is then run so that the answer is on screen. A test may call this
    // repeatedly to start afresh with another answer.
    void open_with(const HttpResponse& answer) {
        app.script[kList] = answer;
        app.launch(scenes::kSelectTable);
        world.run_for(1);
    }

    Color color_of(std::string_view target) { return app.find(target)->text->color; }

    LobbyApp app{world, service, "Ann"};
};

// The head of the answer carries the user's own three numbers; the table's limits are fixed at
// 1100, 2 and 10. A caller thus picks the outcome by the arguments alone.
HttpResponse expert_table_for(int rating, int abandoned, int trend) {
    return with_status(0, tagged("rating", rating) + tagged("ra", abandoned) +
                              tagged("trend", trend) +
                              "|<tid>7</tid><waiting>2</waiting><desc>Experts</desc>"
                              "<min_rat>1100</min_rat><rec_aband>2</rec_aband>"
                              "<min_trend>10</min_trend><trump_mar>1</trump_mar><b2w>0</b2w>"
                              "<min_trick>3</min_trick><min_bid>35</min_bid><bid_inc>5</bid_inc>"
                              "<p2w>300</p2w><ww>1</ww><mth>2</mth>"
                              "||<tid>0</tid><desc>Closed</desc>|");
}

TEST_F(SelectTableTest, ARowShowsWhatItAsksOfTheUserAndItsRules) {
    // The rating meets its limit exactly and so is green. The trend of 9 misses the limit of 10
    // and is red. Trends are shown doubled, so 10 reads as >20%.
    open_with(expert_table_for(1100, 0, 9));
    // The second table has the id 0 and gets no row, but it must not make the list count as empty
    // either.
    EXPECT_FALSE(app.shows("Closed") || app.find("NoTables"));
    EXPECT_EQ(color_of("1100+"), theme::kGreenText);
    EXPECT_EQ(color_of(">20%"), theme::kRedText);
    EXPECT_EQ(app.text_of("Waiting"), "2");

    app.tap("InfoButton");
    world.run_for(10);  // the rows behind the popup are rebuilt
    for (const auto& [rule, value] :
         std::map<std::string, std::string>{{"TrumpMarriage", "ON"},
                                            {"MustBid", "OFF"},
                                            {"MinTrick", "3"},
                                            {"MinBid", "35"},
                                            {"BidIncrement", "5"},
                                            {"PointsToWin", "300"},
                                            {"WhichWinner", "SCORE"},
                                            {"MustThrowHigher", "TRUMP"}}) {
        EXPECT_EQ(app.text_of(rule), value) << rule;
    }
}

TEST_F(SelectTableTest, TheFirstEntryRuleThatFailsIsExplained) {
    // The order of the checks is rating, unfinished games, trend. The first case breaks all three
    // limits and is told about the rating; the third has exactly the 2 unfinished games allowed
    // and fails by its trend, 9 shown as 18%. A trend of -1 gets the message about 50 games
    // instead of a percentage.
    const struct {
        int rating, abandoned, trend;
        std::string message;
    } cases[] = {
        {1099, 3, 9, "your current rating of 1099 is not high enough"},
        {1100, 3, 9, "too many games unfinished"},
        {1100, 2, 9, "your current winning trend of 18% is not high enough"},
        {1100, 2, -1, "you must play at least 50 games"},
    };
    for (const auto& [rating, abandoned, trend, message] : cases) {
        open_with(expert_table_for(rating, abandoned, trend));
        app.tap("Experts");
        EXPECT_TRUE(app.shows(message)) << message;
        app.tap("OkButton");
        EXPECT_FALSE(app.prefs.has(pref::kPublicTableId));
    }

    // Stands for a game left behind earlier: entering a public table has to clear both values. The
    // numbers 1100, 2 and 10 below lie exactly on the limits, which lets the user in.
    app.prefs.set_int(pref::kGameId, 5);
    app.prefs.set_string(pref::kGameCode, "ABCDE");
    open_with(expert_table_for(1100, 2, 10));
    app.tap("Experts");
    EXPECT_EQ(app.scene_name(), scenes::kTableWaitingRoom);
    EXPECT_EQ(app.prefs.get_int(pref::kPublicTableId), 7);
    EXPECT_FALSE(app.prefs.has(pref::kGameId) || app.prefs.has(pref::kGameCode));
}

TEST_F(SelectTableTest, TheListFollowsTheServiceUntilAFailure) {
    open_with(with_status(3));
    EXPECT_TRUE(app.shows("Sorry, No Tables Available..."));
    // Status 3 does not stop the polling, so the list of the service turns up within ten seconds.
    app.script.clear();
    world.run_for(10);
    EXPECT_TRUE(app.shows("Double Deck Experts"));
    EXPECT_EQ(app.sent(kList).back(), app.user.u() + "<m>2</m>");

    for (const auto& [answer, message] : {std::pair{kNoConnection, "Could not connect to server."},
                                          {with_status(9), "Something went wrong"}}) {
        app.script[kList] = answer;
        // Counted before the wait, since one more request in sixty seconds is the one that failed.
        // A failure stops the polling until Try Again is tapped.
        const std::size_t before = app.sent(kList).size();
        world.run_for(60);
        EXPECT_TRUE(app.shows(message));
        EXPECT_EQ(app.sent(kList).size(), before + 1);

        app.script.clear();
        app.tap("Try Again");
        world.run_for(1);
        EXPECT_TRUE(app.find("TableRow"));
    }
}

TEST_F(SelectTableTest, AKeyThatHasBeenEndedLeadsToTheLogIn) {
    open_with(with_status(4));
    EXPECT_EQ(app.scene_name(), scenes::kLogin);
    EXPECT_FALSE(app.prefs.has(pref::kUserId) || app.device.secrets.key);
}

// The first press is used up by the popup and the second leaves the scene. The popup appears
// because this user's rating is below what that table asks.
TEST_F(SelectTableTest, TheBackKeyClosesARefusalBeforeItLeaves) {
    open_table_list(world, app);
    app.tap("Single Deck Experts");
    app.back();
    EXPECT_FALSE(app.find("MinRatingPopup"));
    EXPECT_EQ(app.scene_name(), scenes::kSelectTable);
    app.back();
    EXPECT_EQ(app.scene_name(), scenes::kMenu);
}

TEST_F(LobbyTest, WithoutAnAccountNoLobbyScreenSendsAnything) {
    // No user name is given here, unlike in the fixture above, so no account is stored. The same
    // app is used to the end, and the last check therefore covers all four launches.
    LobbyApp app(world, service);
    for (const auto& [scene, leads_to] : {std::pair{scenes::kSelectTable, scenes::kLogin},
                                          {scenes::kTableWaitingRoom, scenes::kLogin},
                                          {scenes::kPregameWaitingRoom, scenes::kMenu}}) {
        app.launch(scene);
        EXPECT_EQ(app.scene_name(), leads_to);
    }
    app.prefs.set_int(pref::kUserId, 12);  // but no session key
    app.launch(scenes::kTableWaitingRoom);
    EXPECT_EQ(app.scene_name(), scenes::kLogin);
    EXPECT_TRUE(app.device.http.sent.empty());
}

}  // namespace
}  // namespace tresk
