#include "lobby/WaitingRoom.h"

namespace tresk {

WaitingRoom::WaitingRoom(Scene& scene, std::string_view title, const LobbyPanel::WaysOut& ways_out,
                         CheckInLoop::Pace pace, PlayerPanel::Options player_card)
    : scene_(scene),
      account_(scene.prefs(), scene.device().secrets),
      sounds_(scene),
      aspect_(scene),
      panel_(scene, title, ways_out),
      loop_(scene, panel_, pace),
      player_panel_(scene, sounds_, player_card) {}

void WaitingRoom::Update() {
    if (aspect_.changed()) size_objects();
    if (scene_.back_pressed() && !menu_->is_open() && !player_panel_.close()) go_back();
}

void WaitingRoom::leave_for(std::string_view scene_name) {
    sounds_.button();
    scene_.load(scene_name);
}

}  // namespace tresk
