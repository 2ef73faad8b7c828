#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/Random.h"
#include "service/game/GameRecords.h"

namespace tresk::service {

class Game;

// The user whose live session key this is, or 0. Must be quick, and touch no disk.
using KeyOwner = std::function<int(std::string_view key)>;

// All running games, in memory. Not thread-safe.
class Games {
  public:
    // `random` shuffles; `salt` keys the digests by which the clients' tables are compared.
    Games(Random& random, std::string salt, GameRecords records, KeyOwner key_owner);
    ~Games();

    // A person who still sits in another game leaves that one.
    void start(const GameSetup& setup, GameTime now);

    // Endpoints are named as in the address: "m_check_in.php".
    static bool serves(std::string_view endpoint);
    // `request` is the decoded text of a request whose signature has been checked.
    std::string answer(std::string_view endpoint, std::string_view request, GameTime now);

    // Does what "send_i_quit.php" does.
    void quit(int user_id, GameTime now);
    // Notices missing players and forgets finished games. Call it about once a second: a later
    // call means that the service itself stood still meanwhile.
    void tick(GameTime now);

    // True for as long as a person sits at the table.
    bool is_running(int game_id) const;
    // The undecided game in which the user has a seat.
    std::optional<int> game_of(int user_id) const;
    const Game* find(int game_id) const;

  private:
    void forget_players(const GameSetup& setup);

    Random& random_;
    std::string salt_;
    GameRecords records_;
    KeyOwner key_owner_;
    std::unordered_map<int, std::unique_ptr<Game>> games_;
    std::unordered_map<int, int> game_of_user_;
    std::optional<GameTime> last_tick_;
};

}  // namespace tresk::service
