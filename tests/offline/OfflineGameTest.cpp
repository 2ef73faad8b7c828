/*
 * Plays offline games in a headless app and checks their checkpoints, damaged and older saves, the
 * count of finished games, and how the table takes taps, undo, resizes and the back key. Opening
 * the table again resumes from the text under kCurrentGame, so a test sets up a case by changing
 * that text before it calls open(). The simulation test stands apart and runs whole games without
 * the fixture.
 */
#include <sstream>

#include "OfflineTable.h"
#include "WidowTaps.h"
#include "core/Roster.h"
#include "sim/OfflineSim.h"

namespace tresk {
namespace {

using testing::HasSubstr;

class OfflineGameTest : public OfflineTable {
  protected:
    // Tells the end of a hand by the last words of the direction text, so it holds whoever the
    // bidder named before them is.
    bool shows_hand_result() {
        const std::string& text = view().directions();
        return text.ends_with("made the bid") || text.ends_with("didn't make the bid");
    }

    // The direction texts stay where they are, whatever shape the window takes.
    void expect_kept_through_resizes() {
        const auto heights = [&] {
            return std::pair(view().objects.userDirections->local_position().y,
                             view().objects.SubDirections->local_position().y);
        };
        // Read once before the first resize, so that each window is compared with the same start
        // and small shifts cannot add up unnoticed. Sideways moves are not looked at.
        const auto placed = heights();
        for (const Vec2 window : {kWideWindow, Vec2{900, 900}, Vec2{1200, 900}, kPhoneWindow}) {
            app.resize(window);
            EXPECT_EQ(heights(), placed) << window.x << " x " << window.y;
        }
    }
};

// Both passes use the same seed and number of games and differ only in the interruptions. The
// report is printed when a simulation fails.
TEST(OfflineSimulation, WholeGamesFollowTheRulesWithAndWithoutInterruptions) {
    for (const bool interrupt : {false, true}) {
        std::ostringstream report;
        EXPECT_TRUE(simulate_offline({.games = 4, .seed = 20, .interrupt = interrupt}, report))
            << report.str();
    }
}

TEST_F(OfflineGameTest, EveryCheckpointResumesWithTheWholeTableAndLog) {
    open();
    win_the_bidding(world, app, view());
    // Noted before the table is opened again, so the comparison shows that the widow's cards came
    // back from the checkpoint. Their order in the hand may differ.
    const CardList with_widow = view().user_hand();
    open();
    play_until(Prompt::Bury);
    EXPECT_THAT(view().user_hand(), testing::UnorderedElementsAreArray(with_widow));

    play_until(Prompt::Trump);
    // A copy by value, which keeps the state from before the reopening for the comparisons after
    // it.
    const TableState buried = table();
    const std::size_t log_rows = view().log.entries().size();
    open();
    EXPECT_EQ(prompt_of(view()), Prompt::Trump);
    EXPECT_EQ(table().discardpoints, buried.discardpoints);
    EXPECT_EQ(table().deal_turn, buried.deal_turn);
    EXPECT_TRUE(table().bidder().player_bid);
    EXPECT_EQ(view().log.entries().size(), log_rows);
}

TEST_F(OfflineGameTest, ATapCountsOnlyOnceTheHandWithTheWidowStandsStill) {
    open();
    const auto joined = [&] { return widow_joined(view()); };
    // Bids whenever asked until the widow has joined the hand. The wait ends on either event, so
    // joined() is asked again to tell them apart, and no bid is tapped once the widow is there.
    // The loop also ends if the wait runs out of time.
    while (world.run_until([&] { return prompt_of(view()) == Prompt::Bid || joined(); }) &&
           !joined())
        app.tap("Bid_Button");
    expect_taps_only_on_a_still_hand(world, app, view());
}

TEST_F(OfflineGameTest, UndoGoesBackOneCheckpointUnlessItIsOff) {
    open();
    play_until([&] { return view().state == kTrickStart; });
    // The saved text serves as the mark of a checkpoint: once it differs, a newer one has been
    // written and there is something to go back to.
    const std::string first_trick = saved();
    play_until([&] { return saved() != first_trick; });
    app.tap("undoButton");
    EXPECT_EQ(saved(), first_trick);
    // Undo reaches back a single step, so the button goes away with its use.
    EXPECT_FALSE(app.find("undoButton"));

    // The undo above has put the first trick's save back, so the same wait for a different text
    // works again after this open(), now with undo turned off.
    prefs.set_int(pref::kUndoOn, 0);
    open();
    play_until([&] { return saved() != first_trick; });
    EXPECT_FALSE(app.find("undoButton"));
}

TEST_F(OfflineGameTest, ADamagedGameIsSetAsideAndAnOlderFormatIsRead) {
    open();
    // With fewer than 14 cards left in the hand, some tricks are already part of the save.
    play_until([&] { return view().state == kTrickStart && view().user_hand().size() < 14; });
    const std::string whole = saved();
    // Two saves are cut short and the others keep their shape but hold a value that cannot be
    // used, such as a trick starter of 4 at a table for three, a word as the score, or another
    // seat's hand, which would put the same cards in two places.
    const std::string damaged[] = {
        whole.substr(0, whole.size() - 5),
        whole.substr(0, 10),
        with_field(whole, "game_state", "6"),
        with_field(whole, "trick_starter", "4"),
        with_field(whole, "playerscore", "many"),
        with_field(whole, "trump", ""),
        with_field(whole, "playerhand", "48"),
        with_field(whole, "playerhand", Common::get_xml_data(whole, "opponent1hand")),
        with_field(whole, "cards", "99"),
    };
    for (const std::string& text : damaged) {
        prefs.set_string(pref::kCurrentGame, text);
        open();
        // The refused text has to be kept unchanged under its own key, while the user is told of
        // it and a new deal begins.
        EXPECT_EQ(prefs.get_string(pref::kDamagedGame), text);
        EXPECT_TRUE(app.shows("damaged") && view().dealing);
    }
    // A save is read under given rules: the text that resumes with a single deck is refused for a
    // double deck.
    EXPECT_FALSE(read_saved_game(whole, {.rules = {.double_deck = true}}));

    // The older format does without the fields below, so here the reader has to be lenient where
    // it refuses bad values in the fields above.
    std::string older = whole;
    for (const char* tag :
         {"deal_turn", "discardpoints", "playerbid", "opponent1bid", "opponent2bid"})
        older = with_field(older, tag, "absent");
    EXPECT_TRUE(read_saved_game(older, {}));
}

TEST_F(OfflineGameTest, ANewGameAfterADamagedOneSeatsTwoCharacters) {
    open();
    play_until([&] { return view().state == kTrickStart; });
    const std::string whole = saved();
    // Cut just before the second opponent's tag, which leaves the first opponent as the last name
    // that can be read.
    const std::string after_tobias = whole.substr(0, whole.find("<opponent2>"));
    // Pairs each damaged save with the first opponent that must survive it. An empty name means
    // that none could be read; in the last case the name is intact although the game state is
    // refused.
    for (const auto& [damaged, kept] : std::vector<std::pair<std::string, std::string>>{
             {whole.substr(0, 10), ""},
             {whole.substr(0, whole.find("<opponent1>")), ""},
             {after_tobias, "Tobias"},
             {with_field(with_field(whole, "opponent2", "absent"), "game_state", "6"), "Tobias"},
         }) {
        // A random pick could differ from the kept name by luck, so several seeds are tried. The
        // seed is set before open(), since the characters are drawn during it.
        for (const std::uint64_t seed : {1, 2, 3}) {
            app.device.random = SeededRandom(seed);
            prefs.set_string(pref::kCurrentGame, damaged);
            open();
            const std::string first = table().seat(2).name();
            const std::string second = table().seat(3).name();
            EXPECT_NE(first, second) << damaged;
            EXPECT_TRUE(roster_index(first) && roster_index(second)) << first << " " << second;
            EXPECT_TRUE(kept.empty() || first == kept) << first;
            EXPECT_TRUE(app.shows(first) && app.shows(second));
            // The new pair has to be in the new save too, or a resume could seat somebody else.
            EXPECT_EQ(saved_opponent(saved(), 3), second);
        }
    }
}

TEST_F(OfflineGameTest, NoNameBreaksOrForgesTheSavedGame) {
    // Contains a bar, closing tags, a line break and a tag of its own. Written raw, it could end
    // the log early or add a row, and either would make the number of rows read back differ from
    // the number on view.
    prefs.set_string(pref::kPlayerName, "A|</log_text></gamelog>\n<pos>9</pos>");
    open();
    play_until([&] { return view().state == kTrickStart; });
    const auto game = read_saved_game(saved(), {});
    ASSERT_TRUE(game);
    EXPECT_EQ(game->log.size(), view().log.entries().size());
}

TEST_F(OfflineGameTest, AFinishedGameCountsOnceAndLeadsOn) {
    app.device.settings.advert_unit = "house";
    finish_as_winner("opponent2");
    EXPECT_TRUE(app.shows("Zezar wins..."));
    // With the save and the undo button gone, the finished game cannot be resumed and counted a
    // second time.
    EXPECT_FALSE(app.find("undoButton") || prefs.has(pref::kCurrentGame));
    EXPECT_EQ(prefs.get_string(pref::kGameStats),
              "<Zezar_Wins>1</Zezar_Wins>\n"
              "<Tobias_Losses>1</Tobias_Losses>\n"
              "<Player_Losses>1</Player_Losses>\n");
    world.run_for(3);
    EXPECT_EQ(app.device.adverts.shown, 1);
    EXPECT_TRUE(app.find("PlayOnline"));
    EXPECT_THAT(app.device.analytics.ended_levels, testing::ElementsAre("MainGame"));

    // Makes the next win the fifth, which brings up the rating prompt. The advert count stays at
    // 1, so this game end adds no second advert.
    prefs.set_int(pref::kWinCount, 4);
    finish_as_winner("player");
    EXPECT_TRUE(app.shows("YOU WIN!!!"));
    world.run_for(3);
    EXPECT_EQ(app.device.shell.rating_prompts, 1);
    EXPECT_EQ(app.device.adverts.shown, 1);
    EXPECT_EQ(prefs.get_int(pref::kWaitAskOnline), 8);
    app.tap("PlayAgain/Play Again");
    EXPECT_THAT(saved(), HasSubstr("Tobias"));
    EXPECT_TRUE(view().dealing);
}

// Covers both kinds of result, the one after a hand and the one after the whole game.
TEST_F(OfflineGameTest, AResultStaysWhereItIsReadThroughAResize) {
    open();
    play_until([&] { return shows_hand_result(); });
    expect_kept_through_resizes();
    finish_as_winner("opponent1");
    expect_kept_through_resizes();
}

TEST_F(OfflineGameTest, TheMenuOpenedOverAResultClosesForTheNextDeal) {
    open();
    play_until([&] { return shows_hand_result(); });
    app.tap("MenuButton");
    // The menu does not hold up the game behind it: the result is still there after this second,
    // and the next deal has to start within three more and take the menu away.
    world.run_for(1);
    EXPECT_TRUE(shows_hand_result());
    ASSERT_TRUE(world.run_until([&] { return view().dealing; }, 3));
    EXPECT_FALSE(app.find("TopMenu"));
}

TEST_F(OfflineGameTest, TheBackKeyClosesTheLogBeforeItLeaves) {
    open();
    play_until(Prompt::Bid);
    app.tap("GameLogButton");
    // The scene is still the table after the first press, which closes the log, and the menu after
    // the second. Resume on the menu shows that the game was kept.
    for (const auto scene : {scenes::kTable, scenes::kMenu}) {
        app.back();
        world.run_for(1);
        EXPECT_EQ(app.scene_name(), scene);
    }
    EXPECT_TRUE(app.find("Resume"));
}

}  // namespace
}  // namespace tresk
