/*
 * Holds the parts that the waiting rooms share, and handles for them a changed aspect, the back
 * key and leaving for another scene.
 */
#include "lobby/WaitingRoom.h"

namespace tresk {

// Members are built in the order of their declaration, so panel must stay declared before loop,
// and sounds before player_panel.
WaitingRoom::WaitingRoom(Scene& scene, std::string_view title, const LobbyPanel::WaysOut& ways_out,
                         CheckInLoop::Pace pace, PlayerPanel::Options player_card)
    : scene(scene),
      account(scene.prefs(), scene.device().secrets),
      sounds(scene),
      aspect(scene),
      panel(scene, title, ways_out),
      loop(scene, panel, pace),
      player_panel(scene, sounds, player_card) {}

void WaitingRoom::update(const std::function<void()>& size_objects,
                         const std::function<void()>& go_back) {
    if (aspect.changed()) size_objects();
    if (scene.back_pressed()) go_back();
}

void WaitingRoom::leave_for(std::string_view scene_name) {
    sounds.button();
    scene.load(scene_name);
}

}  // namespace tresk
