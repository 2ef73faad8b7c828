#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Random.h"
#include "service/Time.h"

namespace tresk::service {

class Database;

// One key per log-in. Only the keys' hashes are stored. The live ones are also kept in memory,
// so that the polls of running games can check a key without waiting for the disk. A key that
// goes unused for a while expires, since the app logs out without telling us.
class Sessions {
  public:
    Sessions(Database& database, Random& random, Clock now);

    // Inside a transaction these change the keys in memory only once it commits.
    std::string open(int user_id);
    void close_others(int user_id, const std::string& kept_key);
    void close_all(int user_id);

    // These two are thread-safe and never touch the disk. Each counts as a use of the key.
    bool is_valid(int user_id, std::string_view key) const;
    // The user whose live key this is, or 0.
    int owner(std::string_view key) const;

    // Writes down when keys were last used, and ends those unused for too long. Call it about
    // once a second; it does its work once an hour.
    void expire();

  private:
    struct Key {
        int user_id = 0;
        mutable Time used{};
        mutable bool unsaved = false;
    };

    // Makes memory agree with the disk about the user's keys, once the disk has them.
    void reload_after_commit(int user_id);
    void reload(int user_id);
    void save_uses();

    Database& database_;
    Random& random_;
    Clock now_;
    Time next_expiry_{};
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Key> keys_;                 // by key hash
    std::unordered_map<int, std::vector<std::string>> hashes_;  // by user
};

}  // namespace tresk::service
