#pragma once

#include <gmock/gmock.h>

#include "core/Common.h"
#include "core/PrefKeys.h"
#include "offline/maingame.h"
#include "sim/TapPlayer.h"

namespace tresk {

// The saved game with another value in a field, or without the field for "absent".
inline std::string with_field(std::string text, const std::string& tag, const std::string& value) {
    const std::string old = Common::tagged(tag, Common::get_xml_data(text, tag));
    return text.replace(text.find(old), old.size(),
                        value == "absent" ? "" : Common::tagged(tag, value));
}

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
    // Plays on from a hand after which the seat has won.
    void finish_as_winner(const std::string& seat) {
        prefs.set_string(pref::kCurrentGame, opponents_only_text("Tobias", "Zezar"));
        open();
        play_until([&] { return view().state == kTrickStart; });
        prefs.set_string(pref::kCurrentGame, with_field(saved(), seat + "score", "900"));
        open();
        play_until([&] { return view().state == kGameOver; });
    }

    World world;
    HeadlessApp app{world, 4};
    Preferences& prefs = app.device.prefs;
};

}  // namespace tresk
