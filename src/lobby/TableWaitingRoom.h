#pragma once

#include <string>
#include <vector>

#include "lobby/WaitingRoom.h"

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

    Scene& scene_;
    WaitingRoom room_;
    Node* WaitingText = nullptr;
    Node* ScrollViewObject = nullptr;
    Node* ScrollViewContainer = nullptr;

    std::string list_parity;  // of the records that are listed
};

}  // namespace tresk
