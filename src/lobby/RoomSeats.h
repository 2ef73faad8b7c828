#pragma once

#include <array>
#include <vector>

#include "core/TableState.h"
#include "profile/PlayerPanel.h"

namespace tresk {

constexpr int kHostSeat = 1;

// The game that the pre-game room gathers, as the service last described it.
struct Gathering {
    int game_id = 0;
    int my_position = 0;
    bool friends_match = false;
    std::vector<PlayerClass> Players;

    bool is_full() const { return Players.size() == kSeatCount; }
    bool is_host() const { return my_position == kHostSeat; }
    bool may_add_robots() const { return friends_match && is_host() && !is_full(); }
};

// The three seats of the pre-game room, and the panels that add and remove robots.
class RoomSeats {
  public:
    struct Layout {
        float user_y;
        Vec2 right_opponent;  // the left one mirrors it
        float scale;
    };

    RoomSeats(Scene& scene, Node& panel, const Sounds& sounds, PlayerPanel& player_panel,
              const Gathering& game);

    void place(const Layout& layout);
    void display_user(std::string_view name, int avatar_id);
    void display_players();

  private:
    Node& seat(int pos) const { return *seats_.at(pos - 1); }
    const PlayerClass* player_at(int pos) const;
    void display_player(int pos, const PlayerClass& player);
    void display_empty(int pos);

    void Show_Player_Info(int pos);
    void Show_Add_Bot(int pos);
    void Show_Remove_Bot(const PlayerClass& robot);
    void Add_Bot();
    void Remove_Bot();
    // <game_id>, and who asks.
    std::string room_fields() const;
    Routine Send_Add_Bot(int pos);
    Routine Send_Remove_Bot(int bot_id);

    Scene& scene_;
    const Sounds& sounds_;
    PlayerPanel& player_panel_;
    const Gathering& game_;
    std::array<Node*, kSeatCount> seats_{};
    Node& AddBotPanel;
    Node& RemoveBotPanel;
    int clicked_player = 0;  // the seat for a new robot, or the user id of one to remove
};

}  // namespace tresk
