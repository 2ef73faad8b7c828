#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "service/Call.h"
#include "service/DueTimes.h"
#include "service/RateLimit.h"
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
    // False once the sender has tried too many wrong codes.
    bool may_guess(const Call& call) const;
    void count_wrong_code(const Call& call);
    // These keep the indexes up to date.
    void seat_person(Room& room, int position, const Room::Seat& seat);
    void vacate(Room& room, int position);
    // When a room next needs a look: the first moment at which it may need one.
    static Time next_look(const Room& room, Time now);
    void drop_absentees(Room& room, Time now);
    // The room is gone afterwards.
    void close(const Room& room);
    void unindex(int user_id, int game_id);
    Room* find_unstarted_with_friends(int game_id);
    // None when every try met a code in use.
    std::optional<std::string> unused_code();
    bool may_return(const Room& room, int user_id);
    std::string seat_records(const Room& room) const;

    const Players& players_;
    SharedGames& games_;
    Random& random_;
    Clock now_;
    std::map<int, Room> rooms_;
    // Indexes of `rooms_`: codes are those of games among friends, and users are people.
    std::unordered_map<std::string, int> by_code_;
    std::unordered_map<int, std::set<int>> by_user_;
    // When `expire` is to look at each room again.
    DueTimes due_;
    RateLimit wrong_codes_per_user_;
    RateLimit wrong_codes_per_peer_;
};

}  // namespace tresk::service
