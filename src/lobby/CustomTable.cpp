#include "lobby/CustomTable.h"

#include "core/HouseRules.h"
#include "core/PrefKeys.h"
#include "core/SceneNames.h"

namespace tresk {

void CustomTable::Start() {
    load_settings();
}

void CustomTable::Update() {
    if (aspect_.changed()) size_objects();
    if (scene_.back_pressed()) Select_Table();
}

void CustomTable::load_settings() {
    Preferences& prefs = scene_.prefs();
    if (!has_preferences(prefs)) set_defaults(prefs);
    if (!prefs.has(pref::kSoundOn)) prefs.set_int(pref::kSoundOn, 1);
    sounds_.sound_on = prefs.get_int(pref::kSoundOn) == 1;

    HouseRules rules = stored_house_rules(prefs);
    // The options screen offers 1000, which is too long a game to play online.
    if (rules.points_to_win == 1000) rules.points_to_win = 500;
    store_house_rules(prefs, rules);
    rules_.toggle_settings();
}

void CustomTable::Continue_Click() {
    sounds_.button();
    // With neither, the room opens a new game.
    scene_.prefs().remove(pref::kGameId);
    scene_.prefs().remove(pref::kGameCode);
    scene_.load(scenes::kPregameWaitingRoom);
}

void CustomTable::main_menu() {
    scene_.load(scenes::kMenu);
}

void CustomTable::Select_Table() {
    scene_.load(scenes::kSelectTable);
}

}  // namespace tresk
