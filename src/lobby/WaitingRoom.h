#pragma once

#include <string_view>

#include "core/Account.h"
#include "lobby/CheckInLoop.h"
#include "profile/PlayerPanel.h"
#include "profile/TopMenu.h"
#include "ui/Aspect.h"
#include "ui/Sounds.h"

namespace tresk {

// What both waiting rooms are made of: the panel and its poll, the player card, the top menu.
class WaitingRoom : public Behaviour {
  public:
    void Update() final;

  protected:
    WaitingRoom(Scene& scene, std::string_view title, const LobbyPanel::WaysOut& ways_out,
                CheckInLoop::Pace pace, PlayerPanel::Options player_card);

    virtual void size_objects() = 0;
    // Back, when neither the menu nor the player card has taken it.
    virtual void go_back() = 0;
    void leave_for(std::string_view scene_name);

    Scene& scene_;
    Account account_;
    Sounds sounds_;
    AspectWatch aspect_;
    LobbyPanel panel_;
    CheckInLoop loop_;
    PlayerPanel player_panel_;
    TopMenu* menu_ = nullptr;
    Node* HeaderText = nullptr;

    int user_id = 0;
};

}  // namespace tresk
