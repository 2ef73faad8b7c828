/*
 * Checks what is on the screen between two hands and after the last one. The result of a hand must
 * keep its place until the next deal, and the panel after the game must not cover the table.
 */
#include "TableShapes.h"
#include "online/OnlineTest.h"

namespace tresk {
namespace {

TEST(Result, StaysThroughAResizeAndTheNextDealClosesTheMenu) {
    Party party(kAlone);
    party.sit_down();
    OnlineGame& game = party[0].game();
    HeadlessApp& app = party[0].app;
    ASSERT_TRUE(party.play_until([&] { return game.hand_ended() && game.view().waiting; }));
    const Node& text = *game.view().objects.userDirections;
    const float placed = text.local_position().y;
    for (const Vec2 window : {kWideWindow, kPhoneWindow}) {
        app.resize(window);
        // Exact equality is meant: an offset added anew at each resize would show here.
        EXPECT_EQ(text.local_position().y, placed);
    }

    app.tap("MenuButton");
    // Nobody taps anything more, so the next deal has to begin by itself and close the open menu.
    ASSERT_TRUE(party.world.run_until([&] { return game.view().dealing; }, 10));
    EXPECT_FALSE(app.find("TopMenu"));
}

TEST(Result, ThePlayAgainPanelLeavesScoresNamesAndResultInView) {
    Party party(kAlone);
    party[0].app.device.prefs.set_string(pref::kGameCode, "K7Q2M");
    party.sit_down(kOneHand);
    HeadlessApp& app = party[0].app;
    ASSERT_TRUE(party.play_until([&] { return app.find("PlayAgain") != nullptr; }));
    expect_clear_of_the_table(app, party[0].game().view(), *app.find("PlayAgain"));
}

}  // namespace
}  // namespace tresk
