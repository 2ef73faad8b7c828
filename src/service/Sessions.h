#pragma once

#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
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
    // `database_lock` guards the database; only `expire` takes it itself.
    Sessions(Database& database, std::mutex& database_lock, Random& random, Clock now);

    // Inside a transaction these change the keys in memory only once it commits.
    std::string open(int user_id);
    void close_others(int user_id, const std::string& kept_key);
    void close_all(int user_id);

    // These two are thread-safe and never touch the disk. Each counts as a use of the key.
    bool is_valid(int user_id, std::string_view key) const;
    // The user whose live key this is, or 0.
    int owner(std::string_view key) const;

    // Writes down when keys were last used, and ends those unused for too long. Call it about
    // once a second, from one thread, without the database's lock. It does its work once an
    // hour, in batches, so that nobody waits for more than one batch.
    void expire();

  private:
    struct Key {
        int user_id = 0;
        mutable Time used{};
        mutable bool unsaved = false;
    };

    using Use = std::pair<std::string, Time>;  // a key's hash and its last use

    // Makes memory agree with the disk about the user's keys, once the disk has them.
    void reload_after_commit(int user_id);
    void reload(int user_id);
    std::vector<Use> unsaved_uses() const;
    void save(std::span<const Use> uses);
    // Drops what is saved or gone from the list of unsaved keys.
    void tidy_unsaved();
    void forget_expired(Time now);

    Database& database_;
    std::mutex& database_lock_;
    Random& random_;
    Clock now_;
    Time next_expiry_{};
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Key> keys_;                 // by key hash
    std::unordered_map<int, std::vector<std::string>> hashes_;  // by user
    // The keys marked unsaved, and some saved since, so that a save need not look at every key.
    mutable std::vector<std::string> unsaved_;
};

}  // namespace tresk::service
