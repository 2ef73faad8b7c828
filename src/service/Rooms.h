#pragma once

#include <map>
#include <string>
#include <vector>

#include "service/Call.h"
#include "service/Room.h"

namespace tresk::service {

class Players;
class SharedGames;

// The pre-game rooms. They live in memory, and stay while their game runs so that the slower
// players still learn of its start.
class Rooms {
  public:
    Rooms(const Players& players, SharedGames& games, Random& random, Clock now);

    // Keeps seats for the users, in this order, and fills the rest with robots. Gives the game id.
    int open_public(const HouseRules& rules, const std::vector<int>& user_ids);
    // 0 when the user has no seat in that game.
    int position(int game_id, int user_id) const;
    // Gives up the user's seat in a game that has not started.
    void leave(int user_id);
    void expire();

    std::string new_game(const Call& call);
    std::string join_game(const Call& call);
    std::string pregame_check_in(const Call& call);
    std::string start_game(const Call& call);
    std::string send_add_bot(const Call& call);
    std::string send_remove_bot(const Call& call);

  private:
    Room& open(const HouseRules& rules);
    Room* find(int game_id);
    Room* find_code(const std::string& code);
    Room* find_unstarted_with_friends(int game_id);
    std::string unused_code();
    bool may_return(const Room& room, int user_id);
    std::string seat_records(const Room& room) const;

    const Players& players_;
    SharedGames& games_;
    Random& random_;
    Clock now_;
    std::map<int, Room> rooms_;
};

}  // namespace tresk::service
