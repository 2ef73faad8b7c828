#pragma once

#include <mutex>

#include "service/game/Games.h"

namespace tresk::service {

// The running games behind a lock of their own, so that their polls never wait for the disk.
class SharedGames {
  public:
    // `games->quit(...)` holds the lock until the end of the statement.
    struct Access {
        std::lock_guard<std::mutex> lock;
        Games& games;

        Games* operator->() const { return &games; }
    };

    SharedGames(Random& random, std::string salt, GameRecords records, KeyOwner key_owner)
        : games_(random, std::move(salt), std::move(records), std::move(key_owner)) {}

    Access operator->() { return {std::lock_guard(mutex_), games_}; }

  private:
    std::mutex mutex_;
    Games games_;
};

}  // namespace tresk::service
