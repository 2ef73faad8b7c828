#pragma once

#include <gmock/gmock.h>

#include "core/PrefKeys.h"
#include "offline/maingame.h"
#include "sim/TapPlayer.h"

namespace tresk {

// A user with the default rules, about to sit down with Tobias and Zezar.
class OfflineTable : public testing::Test {
  protected:
    OfflineTable() {
        set_defaults(prefs);
        prefs.set_string(pref::kCurrentGame, opponents_only_text("Tobias", "Zezar"));
    }

    void open() { app.launch(scenes::kTable); }
    TableView& view() { return app.controller<maingame>()->view(); }
    TableState& table() { return view().table; }
    std::string saved() const { return prefs.get_string(pref::kCurrentGame); }

    void play_until(const std::function<bool()>& reached) {
        ASSERT_TRUE(tresk::play_until(world, app, view(), reached));
    }
    void play_until(Prompt prompt) {
        play_until([&] { return prompt_of(view()) == prompt; });
    }

    World world;
    HeadlessApp app{world, 4};
    Preferences& prefs = app.device.prefs;
};

}  // namespace tresk
