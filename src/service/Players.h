#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "service/Database.h"
#include "service/Time.h"

namespace tresk::service {

constexpr int kFirstRating = 1000;

// What anybody may know about a person or a robot.
struct Player {
    int id = 0;
    std::string name;
    int avatar_id = 0;
    int rating = kFirstRating;
    int wins = 0;
    int losses = 0;
    int abandoned = 0;
    int trend = -1;  // wins in the last 50 games; -1 before there are 50
};

// The fields that every list of players has.
std::string player_record(const Player& player);

// Reads rows that hold all columns of `users`.
std::vector<Player> read_players(Database::Rows rows);

// Looks players up, and knows who is around.
class Players {
  public:
    Players(Database& database, Clock now, std::function<bool(int user_id)> is_playing);

    std::optional<Player> find(int id) const;
    bool has_account(int id) const;

    void note_seen(int id);
    // "p": sits in a running game. "t": has used the app in the last few minutes.
    std::string online_fields(int id) const;
    // Records with the online flags.
    std::string list(const std::vector<Player>& players) const;

  private:
    Database& database_;
    Clock now_;
    std::function<bool(int)> is_playing_;
    std::unordered_map<int, Time> last_seen_;
};

}  // namespace tresk::service
