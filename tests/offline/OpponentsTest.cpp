/*
 * Checks which two characters the opponents scene stores for the next game.
 */
#include <gtest/gtest.h>

#include "core/PrefKeys.h"
#include "harness/HeadlessApp.h"

namespace tresk {
namespace {

TEST(Opponents, TheLastTwoChosenAreSeatedInThatOrder) {
    World world;
    HeadlessApp app(world);
    app.launch(scenes::kOpponents);
    // The second tap on Zezar takes the first back, so one choice remains and there is no
    // ContinueButton. The two picks after the resize push Vazu out.
    for (const char* name : {"Vazu", "Zezar", "Zezar"}) app.tap(name);
    EXPECT_EQ(app.find("ContinueButton"), nullptr);

    app.resize(kWideWindow);
    for (const char* name : {"Ruzoduru", "Tobias", "Continue"}) app.tap(name);
    EXPECT_EQ(app.device.prefs.get_string(pref::kCurrentGame),
              "<opponent1>Ruzoduru</opponent1>\n<opponent2>Tobias</opponent2>\n");
}

}  // namespace
}  // namespace tresk
