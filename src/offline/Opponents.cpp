#include "offline/Opponents.h"

#include "core/Account.h"
#include "core/PrefKeys.h"
#include "core/Roster.h"
#include "core/SceneNames.h"
#include "offline/SavedGame.h"

namespace tresk {

void Opponents::Start() {
    show_choice();
    size_objects();
    header_.show_stored();
}

void Opponents::Update() {
    if (aspect_.changed()) size_objects();
}

void Opponents::OnButton(int clickedCharacter) {
    if (std::erase(selected_opponents, clickedCharacter) == 0) {
        if (two_chosen()) selected_opponents.erase(selected_opponents.begin());
        selected_opponents.push_back(clickedCharacter);
    }
    show_choice();
    size_objects();
    sounds_.button();
}

void Opponents::Continue() {
    sounds_.button();
    const auto name = [&](int choice) { return kRoster.at(selected_opponents.at(choice)).name; };
    scene_.prefs().set_string(pref::kCurrentGame, opponents_only_text(name(0), name(1)));
    scene_.load(scenes::kTable);
}

void Opponents::Back() {
    sounds_.button();
    scene_.load(scenes::kMenu);
}

void Opponents::Click_Profile() {
    Account(scene_.prefs(), scene_.device().secrets).set_last_scene(scene_.name());
    scene_.load(scenes::kProfile);
}

}  // namespace tresk
