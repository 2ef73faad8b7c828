#pragma once

#include <string>
#include <vector>

#include "core/Account.h"
#include "lobby/CheckInLoop.h"
#include "profile/PlayerPanel.h"
#include "profile/TopMenu.h"
#include "ui/Aspect.h"
#include "ui/Sounds.h"

namespace tresk {

// The queue of a public table. The service forms the game; the pre-game room starts it.
class TableWaitingRoom final : public Behaviour {
  public:
    explicit TableWaitingRoom(Scene& scene);

    void Start() override;
    void Update() override;

  private:
    void build_scene();
    void display_players(const std::vector<PlayerClass>& Players);
    void size_objects();

    Routine Enter_Table(std::string session_key);
    void handle_check_in(const Answer& answer);
    void update_players(const std::string& records);
    void Select_Table();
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
    Node* WaitingText = nullptr;
    Node* ScrollViewObject = nullptr;
    Node* ScrollViewContainer = nullptr;

    int user_id = 0;
    std::string list_parity;  // of the records that are listed
};

}  // namespace tresk
