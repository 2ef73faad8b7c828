#pragma once

#include <array>

#include "online/OnlineGameScene.h"
#include "online/Session.h"
#include "profile/PlayerPanel.h"

namespace tresk {

// The people at the table: who they are, befriending and blocking them, and their leaving.
// A seat's person stays the one who sat down there, even after a robot has taken over.
class Social {
  public:
    // Binds the portraits, and the friend and block buttons of the notice and the summary.
    Social(Session& session, OnlineGameScene& widgets);

    // Seats the players that the pre-game room has handed over; false when they are no table.
    bool load_player_panels();
    bool avatars_ready() const { return avatars_loaded >= kSeatCount; }

    // Calls `on_seat_changed` once the robot has the seat.
    void replace_bot(int seat, int robot_id, const std::string& robot_name);
    // Fills the summary's two opponents in.
    void show_opponents();
    Action on_confirmation_closed;
    Action on_seat_changed;

  private:
    struct Person {
        PlayerClass player;
        Picture picture;
    };

    void seat_player(const PlayerClass& player);
    void show_name(int seat);
    void show_robot(int seat, int robot_id);
    void offer_relations(const Node& card, int seat);
    void ask(Relation relation, int seat);
    Routine Wait_Close_Bot_Message(int notice);
    Person& person(int seat) { return Players.at(seat - 1); }
    Node& avatar(int seat) const { return *session_.view.objects.seat(seat).Avatar; }

    Session& session_;
    OnlineGameScene& widgets_;
    PlayerPanel panel_;
    std::array<Person, kSeatCount> Players;
    int avatars_loaded = 0;
    int notices_ = 0;
};

}  // namespace tresk
