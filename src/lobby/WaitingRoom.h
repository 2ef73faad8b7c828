#pragma once

#include <functional>
#include <string_view>

#include "core/Account.h"
#include "lobby/CheckInLoop.h"
#include "profile/PlayerPanel.h"
#include "profile/TopMenu.h"
#include "ui/Aspect.h"
#include "ui/Sounds.h"

namespace tresk {

// What both waiting rooms are made of: the panel and its poll, the player card, the top menu.
struct WaitingRoom {
    WaitingRoom(Scene& scene, std::string_view title, const LobbyPanel::WaysOut& ways_out,
                CheckInLoop::Pace pace, PlayerPanel::Options player_card);

    // Lays the room out again on a new shape, and goes back on the back key.
    void update(const std::function<void()>& size_objects, const std::function<void()>& go_back);
    void leave_for(std::string_view scene_name);

    Scene& scene;
    Account account;
    Sounds sounds;
    AspectWatch aspect;
    LobbyPanel panel;
    CheckInLoop loop;
    PlayerPanel player_panel;
    TopMenu* menu = nullptr;
    Node* HeaderText = nullptr;

    int user_id = 0;
};

}  // namespace tresk
