/*
 * Taps the controls of the options and custom table scenes and checks that each change is in the
 * stored preferences at once, without a save button. The fixture writes the defaults before each
 * test. A scene picks up the stored values when it is launched, so a test that needs others sets
 * them first. Controls are found by node name or by the text they show.
 */
#include <gtest/gtest.h>

#include "core/HouseRules.h"
#include "core/Pictures.h"
#include "core/PrefKeys.h"
#include "harness/HeadlessApp.h"

namespace tresk {
namespace {

class OptionsTest : public testing::Test {
  protected:
    OptionsTest() { set_defaults(prefs); }

    // The order of these members matters: app needs world, and prefs refers into app.
    World world;
    HeadlessApp app{world};
    Preferences& prefs = app.device.prefs;
};

TEST_F(OptionsTest, ArrowsStepThroughEachEditorsValues) {
    struct Case {
        std::string_view scene;
        bool double_deck;
        std::string rule;
        std::string_view key;
        int from;
        std::string arrow;
        int to;
        std::string shown;
    };
    const auto options = scenes::kOptions;
    const auto custom = scenes::kCustomTable;
    // The arrows go round in a circle: ThrowHigher steps from 0 back to 2. The order need not
    // follow size, as MinTrick goes from 1 on to 0 and from 1 back to 20. Scene and deck change
    // the steps: options goes from 500 on to 1000, while the custom table goes from 1000 back to
    // 300. The two scenes also write the same value as TRUMP and Trump.
    const Case cases[] = {
        {options, false, "PointsToWin", pref::kPointsToWin, 200, "FWD", 100, "100"},
        {options, true, "PointsToWin", pref::kPointsToWin, 500, "FWD", 1000, "1000"},
        {options, true, "PointsToWin", pref::kPointsToWin, 300, "PREV", 500, "500"},
        {custom, true, "PointsToWin", pref::kPointsToWin, 150, "PREV", 300, "300"},
        {custom, true, "PointsToWin", pref::kPointsToWin, 1000, "PREV", 300, "300"},
        {options, false, "MinBid", pref::kMinBid, 15, "PREV", 25, "25"},
        {options, true, "BidIncrement", pref::kBidIncrement, 3, "PREV", 5, "5"},
        {custom, true, "MinTrick", pref::kMinTrickPoints, 1, "FWD", 0, "0"},
        {custom, true, "MinTrick", pref::kMinTrickPoints, 1, "PREV", 20, "20"},
        {options, false, "ThrowHigher", pref::kMustThrowHigher, 1, "FWD", 2, "TRUMP"},
        {custom, false, "ThrowHigher", pref::kMustThrowHigher, 0, "PREV", 2, "Trump"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.rule + " " + each.arrow + " from " + std::to_string(each.from));
        prefs.set_int(pref::kDoubleDeck, each.double_deck);
        prefs.set_int(each.key, each.from);
        app.launch(each.scene);
        // Each rule has a node of its own that holds its arrows and its Selection text, so the
        // path picks the right FWD or PREV.
        app.tap(each.rule + "/" + each.arrow);
        EXPECT_EQ(prefs.get_int(each.key), each.to);
        EXPECT_EQ(app.text_of(each.rule + "/Selection"), each.shown);
    }
}

TEST_F(OptionsTest, TheMenuBarFollowsTheSoundButtonAtOnce) {
    app.launch(scenes::kOptions);
    // The first tap turns the sound off. That tap and the two in the menu bar after it must all
    // stay silent.
    for (const char* control : {"Sound", "MenuButton", "Main Menu"}) app.tap(control);
    EXPECT_TRUE(app.device.audio.played.empty());
}

TEST_F(OptionsTest, TheDeckBringsItsRulesAndEndsTheSavedGame) {
    for (const auto& [scene, points] :
         {std::pair{scenes::kOptions, 500}, {scenes::kCustomTable, 300}}) {
        // Both scenes write to the same preferences, so the second pass needs the defaults back.
        set_defaults(prefs);
        // Any text will do here, since the test checks whether the key is still present.
        prefs.set_string(pref::kCurrentGame, "a game");
        app.launch(scene);
        // BIDDER and SINGLE are the texts shown before the tap, so tapping them chooses the other
        // value, as with high score wins below.
        for (const char* control : {"MustBid/Switch", "BIDDER", "SINGLE"}) app.tap(control);

        // The points to win are the one rule that differs between the scenes, 500 against 300.
        EXPECT_EQ(stored_house_rules(prefs), (HouseRules{true, 35, 5, points, kThrowHigherOff, 2,
                                                         true, kHighScoreWins, true}));
        EXPECT_FALSE(prefs.has(pref::kCurrentGame));
        EXPECT_TRUE(app.find("MustTrumpMarraige/On"));
        EXPECT_TRUE(app.shows("Winner if both teams pass " + std::to_string(points) + ":"));
    }
}

TEST_F(OptionsTest, PlaySettingsAndTheLookAreStoredAtOnce) {
    app.launch(scenes::kOptions);
    // The order counts: Sound comes first so that the later taps are silent, and each choice
    // follows the button that opens its list.
    for (const char* control : {"Sound", "Undo/Switch", "SpeedSlider", "BackgroundButton",
                                "Choice3", "Card back", "Choice5", "Card face", "Classic"}) {
        app.tap(control);
    }
    EXPECT_EQ(prefs.get_int(pref::kSoundOn), 0);
    EXPECT_TRUE(app.device.audio.played.empty());
    EXPECT_EQ(prefs.get_int(pref::kUndoOn), 0);
    // The tap lands in the middle of the slider, and the margin of 1 allows for rounding.
    EXPECT_NEAR(prefs.get_int(pref::kCardSpeed), 50, 1);
    EXPECT_EQ(stored_table_look(prefs), (TableLook{3, 5, 1}));
    EXPECT_EQ(app.find("Preview")->image->picture, background_picture(3));
    EXPECT_EQ(app.find("Card10")->image->picture, back_picture(5));
}

TEST_F(OptionsTest, TheBackKeyClosesWhatIsOpenBeforeItLeaves) {
    app.launch(scenes::kOptions);
    // Each opener puts something over the scene. Back closes that and the scene stays; with
    // nothing open, the same key leads to the menu.
    for (const char* opener : {"Card face", "MenuButton"}) {
        app.tap(opener);
        app.back();
        EXPECT_EQ(app.scene_name(), scenes::kOptions);
    }
    app.back();
    EXPECT_EQ(app.scene_name(), scenes::kMenu);
}

}  // namespace
}  // namespace tresk
