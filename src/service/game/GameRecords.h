#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <string>

#include "core/HouseRules.h"
#include "core/PlayingCard.h"

namespace tresk::service {

// A reading of any clock that never runs backwards.
using GameTime = std::chrono::milliseconds;

struct GameSetup {
    int game_id = 0;
    HouseRules rules;
    std::array<int, 3> user_ids{};  // seats 1 to 3; the ids 1 to 3 are the robots
};

struct GameResult {
    struct Seat {
        int user_id = 0;  // a robot's, where a robot has taken the seat
        int score = 0;
    };
    int game_id = 0;
    std::array<Seat, 3> seats;
    int winner = 0;  // seat 1 to 3, or 0 for a tie
};

struct MeldShown {
    int game_id = 0;
    int user_id = 0;  // never a robot's
    bool double_deck = false;
    CardList cards;
    int points = 0;
};

// What the running games need of the rest of the service. No check-in, heartbeat or readiness
// check ever calls one of these.
struct GameRecords {
    std::function<void(const GameResult&)> finished;  // once per game
    // Once per person who walks out of an undecided game on other people.
    std::function<void(int user_id)> abandoned;
    // Once per person and hand; true when that is now the best hand of the day.
    std::function<bool(const MeldShown&)> melded;
    std::function<std::string(int robot_id)> robot_name;
};

}  // namespace tresk::service
