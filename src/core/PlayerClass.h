#pragma once

#include <string>

namespace tresk {

// Who a listed or seated player is. What a player holds and bids at a table is in `Seat`.
struct PlayerClass {
    int user_id = 0;
    std::string display_name;
    int avatar_id = 0;
    int rating = 0;
    int trend = 0;
    int wins = 0;
    int losses = 0;
    int abandoned = 0;
    int server_table_position = 0;
    int local_position = 0;
    bool is_friend = false;
    bool is_blocked = false;
    bool is_online = false;

    bool operator==(const PlayerClass&) const = default;
};

}  // namespace tresk
