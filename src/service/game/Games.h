#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/HouseRules.h"
#include "core/PlayingCard.h"
#include "platform/Random.h"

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
    std::function<void(int user_id)> abandoned;       // once per leaver of an undecided game
    // Once per person and hand; true when that is now the best hand of the day.
    std::function<bool(const MeldShown&)> melded;
    std::function<std::string(int robot_id)> robot_name;
};

class Game;

// All running games, in memory. Not thread-safe.
class Games {
  public:
    Games(Random& random, GameRecords records);
    ~Games();

    // A person who still sits in another game leaves that one.
    void start(const GameSetup& setup, GameTime now);

    // Endpoints are named as in the address: "m_check_in.php".
    static bool serves(std::string_view endpoint);
    // `request` is the decoded text of a request whose signature has been checked.
    std::string answer(std::string_view endpoint, std::string_view request, GameTime now);

    // Does what "send_i_quit.php" does.
    void quit(int user_id, GameTime now);
    // Notices missing players and forgets finished games. Call it about once a second.
    void tick(GameTime now);

    bool is_running(int game_id) const;
    // The undecided game in which the user has a seat.
    std::optional<int> game_of(int user_id) const;
    const Game* find(int game_id) const;

  private:
    Random& random_;
    GameRecords records_;
    std::unordered_map<int, std::unique_ptr<Game>> games_;
    std::unordered_map<int, int> game_of_user_;
};

}  // namespace tresk::service
