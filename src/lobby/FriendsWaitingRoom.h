#pragma once

#include <string>
#include <vector>

#include "lobby/RoomSeats.h"
#include "lobby/WaitingRoom.h"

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

    Scene& scene_;
    WaitingRoom room_;
    Gathering game_;
    RoomSeats seats_;
    Node* StartingText = nullptr;
    Node* FooterText = nullptr;
    Node* RobotHint = nullptr;
    Node* GameCodeDisplay = nullptr;
    Node* PlayButton = nullptr;

    std::string game_code;
};

}  // namespace tresk
