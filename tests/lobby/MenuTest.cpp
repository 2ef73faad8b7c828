/*
 * Walks through the main menu with taps, typed codes and the back key, and checks which scene
 * opens, what is stored and what reaches the device's shell and network. Several destinations are
 * replaced by blank scenes, so arriving there has no effects of its own. Most checks follow the
 * input directly; time is run only where the start of the menu or an answer from the service needs
 * it.
 */
#include <gmock/gmock.h>

#include "core/PrefKeys.h"
#include "harness/HeadlessApp.h"
#include "harness/LocalService.h"

namespace tresk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The menu alone, with a record of the scenes that it asks for.
class MenuTest : public testing::Test {
  protected:
    static SceneCatalog menu_among_blanks() {
        // Starts from the full catalog and overwrites six entries, so the scenes that are not
        // listed, such as the options and the opponents, stay real.
        SceneCatalog catalog = all_scenes();
        for (const auto name :
             {scenes::kStats, scenes::kInbox, scenes::kHowToPlay, scenes::kProfile,
              scenes::kSelectTable, scenes::kPregameWaitingRoom}) {
            catalog[std::string(name)] = [](Scene&) { return std::make_unique<Behaviour>(); };
        }
        return catalog;
    }

    World world;
    LocalService service{world};
    HeadlessApp app{world, 1, menu_among_blanks()};
    Preferences& prefs = app.device.prefs;
};

TEST_F(MenuTest, AFirstStartWritesTheDefaultsAndNeedsNoNetwork) {
    // Stored beforehand to show that a first start overwrites it: the value goes from 1 to 0.
    prefs.set_int(pref::kDoubleDeck, 1);
    app.launch();
    world.run_for(1);

    EXPECT_EQ(prefs.values().size(), 12);
    EXPECT_EQ(prefs.get_int(pref::kDoubleDeck), 0);
    EXPECT_EQ(app.text_of("PlayerName"), "Player");
    EXPECT_FALSE(app.find("resume") || app.find("MessageCount"));
    EXPECT_TRUE(app.device.http.sent.empty());
    EXPECT_TRUE(app.device.audio.played.empty());
    EXPECT_EQ(app.device.analytics.app_opens, 1);
    EXPECT_TRUE(app.device.analytics.collecting);

    // The switch turns the sound off, and the setting has to outlast a new launch: the tap on New
    // Game stays silent.
    app.tap("SoundOn/Switch");
    app.launch();
    app.tap("New Game");
    EXPECT_TRUE(app.device.audio.played.empty());
}

TEST_F(MenuTest, TheBackKeyClosesWhatIsOpenBeforeItQuits) {
    app.launch();
    // Takes the names in the order of opening and expects the back key to close them in reverse.
    // With PlayerMode and ErrorPopup, the first press closes the popup and the second the panel,
    // and the app is still running.
    const auto back_closes = [&](std::vector<std::string_view> opened) {
        for (const std::string_view shown : opened) EXPECT_TRUE(app.find(shown)) << shown;
        for (auto open = opened.rbegin(); open != opened.rend(); ++open) {
            app.back();
            EXPECT_FALSE(app.find(*open)) << *open;
        }
        EXPECT_FALSE(app.device.shell.has_quit);
    };
    app.tap("New Game");
    back_closes({"PlayerMode"});
    app.tap("MenuButton");
    back_closes({"MenuPanel"});
    app.tap("New Game");
    app.type("EnterCode", "ABC");
    app.tap("Join");
    back_closes({"PlayerMode", "ErrorPopup"});

    app.back();
    EXPECT_TRUE(app.device.shell.has_quit);
}

TEST_F(MenuTest, ItemsLeadToTheirScenesInEveryShape) {
    // The resume item is there only while a game is stored.
    prefs.set_string(pref::kCurrentGame, std::string(36, 'x'));
    const std::pair<const char*, std::string_view> routes[] = {
        {"Resume", scenes::kTable},          {"Options", scenes::kOptions},
        {"Statistics", scenes::kStats},      {"Messages", scenes::kInbox},
        {"How to Play", scenes::kHowToPlay}, {"ProfileButton", scenes::kProfile},
    };
    for (const Vec2 window : {kPhoneWindow, Vec2{800, 1000}, kWideWindow}) {
        app.resize(window);
        for (const auto& [item, scene] : routes) {
            // A tap leaves the menu, so it is launched anew for each item in each window.
            app.launch();
            app.tap(item);
            EXPECT_EQ(app.scene_name(), scene);
        }
    }
    app.launch();
    // MenuButton opens no address itself, so four taps give three URLs.
    for (const char* target : {"Rate", "MenuButton", "Website", "Privacy"}) app.tap(target);
    const Settings& settings = app.device.settings;
    EXPECT_THAT(app.device.shell.opened_urls,
                ElementsAre(settings.store_url, settings.site_url, settings.site_url + "privacy"));
}

TEST_F(MenuTest, ComputerPlayAsksForANameOnlyOnce) {
    // No name is entered in between: the profile is offered on the first pass, and the second goes
    // straight to the opponents.
    for (const auto scene : {scenes::kProfile, scenes::kOpponents}) {
        app.launch();
        app.tap("New Game");
        app.tap("Computer");
        EXPECT_EQ(app.scene_name(), scene);
        EXPECT_EQ(prefs.get_string(pref::kLastScene), "Opponents");
    }
}

TEST_F(MenuTest, OnlyACodeOfFiveSafeCharactersJoins) {
    // An id from an earlier game, which has to be gone once a code is accepted.
    prefs.set_int(pref::kGameId, 7);
    app.launch();
    app.tap("New Game");
    app.tap("Join");
    // An empty code is ignored without a message, unlike one that is too short, too long or has a
    // character such as "<".
    EXPECT_FALSE(app.find("ErrorPopup"));
    for (const char* code : {"ABCD", "ABCDEF", "AB<DE"}) {
        app.type("EnterCode", code);
        app.tap("Join");
        app.tap("ErrorPopup/OkButton");
    }
    // Space around the code is dropped and the letters become capitals, which leaves the five
    // characters AB1DE.
    app.type("EnterCode", "\tab1de\u00a0\n");
    app.enter();
    EXPECT_EQ(app.scene_name(), scenes::kPregameWaitingRoom);
    EXPECT_EQ(prefs.get_string(pref::kGameCode), "AB1DE");
    EXPECT_FALSE(prefs.has(pref::kGameId));
}

TEST_F(MenuTest, AnAccountIsRefreshedAndOnlyThenReportedAsGone) {
    service.log_in(app, "Ann");
    prefs.set_string(pref::kPlayerName, "Stale");
    // Keeps the working handler for later and puts in one that answers at once with a page that is
    // no answer of the service.
    const auto online =
        std::exchange(app.device.http.handler,
                      [](const HttpRequest&, const Http::Done& done) { done({.body = "<html>"}); });
    app.launch();
    world.run_for(1);
    EXPECT_EQ(app.text_of("PlayerName"), "Stale");
    // One request only: after an unreadable answer the old name stays and nothing is reported as
    // quit.
    EXPECT_EQ(app.device.http.sent.size(), 1);

    app.device.http.handler = online;
    app.launch();
    world.run_for(1);
    EXPECT_EQ(app.text_of("PlayerName"), "Ann");
    EXPECT_EQ(app.text_of("MessageCount"), "1");
    EXPECT_THAT(app.device.http.sent.back().url, HasSubstr("send_i_quit.php"));
}

}  // namespace
}  // namespace tresk
