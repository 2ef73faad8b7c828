#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Random.h"

namespace tresk::service {

class Database;

// One key per log-in. Only the keys' hashes are stored. The live ones are also kept in memory,
// so that the polls of running games can check a key without waiting for the disk.
class Sessions {
  public:
    Sessions(Database& database, Random& random);

    std::string open(int user_id);
    void close_others(int user_id, const std::string& kept_key);
    void close_all(int user_id);

    // These two are thread-safe and never touch the disk.
    bool is_valid(int user_id, std::string_view key) const;
    // The user whose live key this is, or 0.
    int owner(std::string_view key) const;

  private:
    // Makes memory agree with the disk about the user's keys.
    void reload(int user_id);

    Database& database_;
    Random& random_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, int> owners_;               // by key hash
    std::unordered_map<int, std::vector<std::string>> hashes_;  // by user
};

}  // namespace tresk::service
