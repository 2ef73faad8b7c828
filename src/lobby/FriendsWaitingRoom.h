#pragma once

#include <string>
#include <vector>

#include "core/Account.h"
#include "lobby/CheckInLoop.h"
#include "lobby/RoomSeats.h"
#include "profile/TopMenu.h"
#include "ui/Aspect.h"
#include "ui/Sounds.h"

namespace tresk {

// The pre-game room. It gathers the three seats of a game with friends or of a public table,
// has the service start that game, and hands it to the online table.
class FriendsWaitingRoom final : public Behaviour {
  public:
    explicit FriendsWaitingRoom(Scene& scene);

    void Start() override;
    void Update() override;

  private:
    void build_scene();
    void size_objects();

    void check_game_code();
    Routine new_game_code();
    Routine join_game();
    void correct_code();
    void welcome();
    void show_code();
    void start_check_in();
    void handle_check_in(const Answer& answer);
    void update_players(const std::string& records);
    Routine Count_Down_Giveup();

    void Click_Play();
    Routine StartGame();
    void game_started();

    void share();
    void Profile_Click();
    void leave_for(std::string_view scene_name);

    Scene& scene_;
    Account account_;
    Sounds sounds_;
    AspectWatch aspect_;
    LobbyPanel panel_;
    CheckInLoop loop_;
    PlayerPanel player_panel_;
    Gathering game_;
    RoomSeats seats_;
    TopMenu* menu_ = nullptr;
    Node* HeaderText = nullptr;
    Node* StartingText = nullptr;
    Node* FooterText = nullptr;
    Node* RobotHint = nullptr;
    Node* GameCodeDisplay = nullptr;
    Node* PlayButton = nullptr;

    int user_id = 0;
    std::string game_code;
};

}  // namespace tresk
