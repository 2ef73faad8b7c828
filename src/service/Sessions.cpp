/*
 * Keeps the log-in keys in the sessions table and in maps in memory, and keeps the two in step.
 * Opening or closing a key writes the table first and rebuilds that user's part of memory after
 * the commit. Checking a key reads memory alone and marks the use as unsaved; expire later writes
 * such uses down and then ends old keys, first on the disk and then in memory. The database's lock
 * is not taken while mutex_ is held, so a check does not wait for the disk.
 */
#include "service/Sessions.h"

#include <algorithm>
#include <utility>

#include "service/Database.h"
#include "service/Secrets.h"

namespace tresk::service {
namespace {

using namespace std::chrono_literals;

constexpr int kKeyLength = 32;
constexpr int kSessionsPerUser = 20;  // the app logs out without telling us
constexpr Time kKeyLife = std::chrono::days(30);
constexpr Time kExpiryPeriod = 1h;       // so a key's last use on the disk may be an hour old
constexpr std::size_t kSaveBatch = 500;  // uses saved in one transaction

}  // namespace

Sessions::Sessions(Database& database, std::mutex& database_lock, Random& random, Clock now)
    : database_(database), database_lock_(database_lock), random_(random), now_(std::move(now)) {
    // Here, before the service listens, so that no request waits for it.
    database_.run("DELETE FROM sessions WHERE used <= ?", now_() - kKeyLife);
    // What is left is live, and fills both maps: keys_ finds a key by its hash, hashes_ finds the
    // hashes of a user. Each hash in one must be in the other.
    auto row = database_.query("SELECT user_id, key_hash, used FROM sessions");
    while (row.executeStep()) {
        const int user_id = row.getColumn(0).getInt();
        std::string hash = row.getColumn(1).getString();
        keys_[hash] = {.user_id = user_id, .used = Time(row.getColumn(2).getInt64())};
        hashes_[user_id].push_back(std::move(hash));
    }
}

std::string Sessions::open(int user_id) {
    // The caller gets the key itself and the table its hash, so the key cannot be read back later.
    std::string key = random_code(random_, kKeyLength);
    database_.run("INSERT INTO sessions (user_id, key_hash, used) VALUES (?, ?, ?)", user_id,
                  quick_hash(key), now_());
    // Ends the user's oldest sessions beyond the limit. With 21 rows, the newest 20 are skipped
    // and the one with the lowest id goes. SQLite wants a LIMIT before an OFFSET, and -1 means no
    // limit.
    database_.run(
        "DELETE FROM sessions WHERE id IN"
        " (SELECT id FROM sessions WHERE user_id = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        user_id, kSessionsPerUser);
    reload_after_commit(user_id);
    return key;
}

void Sessions::close_others(int user_id, const std::string& kept_key) {
    database_.run("DELETE FROM sessions WHERE user_id = ? AND key_hash <> ?", user_id,
                  quick_hash(kept_key));
    reload_after_commit(user_id);
}

void Sessions::close_all(int user_id) {
    database_.run("DELETE FROM sessions WHERE user_id = ?", user_id);
    reload_after_commit(user_id);
}

bool Sessions::is_valid(int user_id, std::string_view key) const {
    // The first test matters: owner returns 0 for an unknown key, which would otherwise match a
    // user_id of 0.
    return user_id > 0 && owner(key) == user_id;
}

int Sessions::owner(std::string_view key) const {
    if (key.empty()) return 0;
    // Hashed before the lock is taken, so that other checks do not wait for it.
    const std::string hash = quick_hash(key);
    const Time now = now_();
    const std::lock_guard lock(mutex_);
    const auto found = keys_.find(hash);
    // An expired key may still be in the map until the next expire, so its age is tested here too.
    // A key of exactly 30 days is over, just as in the SQL with its "<=".
    if (found == keys_.end() || now - found->second.used >= kKeyLife) return 0;
    found->second.used = now;
    // The flag keeps a key that is polled every second from being listed each time.
    if (!found->second.unsaved) unsaved_.push_back(hash);
    found->second.unsaved = true;
    return found->second.user_id;
}

void Sessions::expire() {
    const Time now = now_();
    if (now < next_expiry_) return;
    const std::vector<Use> uses = unsaved_uses();
    // 1200 uses make batches of 500, 500 and 200, and the database's lock is free between them.
    for (std::size_t saved = 0; saved < uses.size(); saved += kSaveBatch) {
        save(std::span(uses).subspan(saved, std::min(kSaveBatch, uses.size() - saved)));
    }
    tidy_unsaved();
    forget_expired(now);
    next_expiry_ = now + kExpiryPeriod;  // not before: a failed save is tried again
}

std::vector<Sessions::Use> Sessions::unsaved_uses() const {
    std::vector<Use> uses;
    const std::lock_guard lock(mutex_);
    for (const std::string& hash : unsaved_) {
        const auto found = keys_.find(hash);
        if (found != keys_.end() && found->second.unsaved)
            uses.emplace_back(hash, found->second.used);
    }
    return uses;
}

void Sessions::save(std::span<const Use> uses) {
    {
        const std::lock_guard lock(database_lock_);
        // If a batch fails, the exception skips the marking below, so its uses stay unsaved for
        // the next try.
        auto change = database_.transaction();
        for (const auto& [hash, used] : uses) {
            database_.run("UPDATE sessions SET used = ? WHERE key_hash = ?", used, hash);
        }
        change.commit();
    }
    const std::lock_guard lock(mutex_);
    for (const auto& [hash, used] : uses) {
        const auto found = keys_.find(hash);
        // The key may have been used again while the disk was written. Then the times differ, and
        // the flag stays so that the newer use is saved next time.
        if (found != keys_.end() && found->second.used == used) found->second.unsaved = false;
    }
}

void Sessions::tidy_unsaved() {
    const std::lock_guard lock(mutex_);
    std::erase_if(unsaved_, [this](const std::string& hash) {
        const auto found = keys_.find(hash);
        return found == keys_.end() || !found->second.unsaved;
    });
}

// The disk says which keys to end, since after the save it has every use that memory had then.
// The disk first: a reload in between finds nothing that memory still has to end.
void Sessions::forget_expired(Time now) {
    std::vector<std::string> expired;
    {
        const std::lock_guard lock(database_lock_);
        auto row = database_.query("DELETE FROM sessions WHERE used <= ? RETURNING key_hash",
                                   now - kKeyLife);
        while (row.executeStep()) expired.push_back(row.getColumn(0).getString());
    }
    const std::lock_guard lock(mutex_);
    for (const std::string& hash : expired) {
        const auto key = keys_.find(hash);
        // The key may be gone already, if the user's keys were reloaded between the two locks.
        if (key == keys_.end() || now - key->second.used < kKeyLife) continue;
        const int user_id = key->second.user_id;
        std::erase(hashes_[user_id], hash);
        // No empty list stays behind for a user without keys.
        if (hashes_[user_id].empty()) hashes_.erase(user_id);
        keys_.erase(key);
    }
}

void Sessions::reload_after_commit(int user_id) {
    database_.after_commit([this, user_id] { reload(user_id); });
}

void Sessions::reload(int user_id) {
    // Read before mutex_ is taken, so that checks go on while the disk is busy.
    std::vector<std::pair<std::string, Time>> live;
    auto row = database_.query("SELECT key_hash, used FROM sessions WHERE user_id = ?", user_id);
    while (row.executeStep()) {
        live.emplace_back(row.getColumn(0).getString(), Time(row.getColumn(1).getInt64()));
    }

    const std::lock_guard lock(mutex_);
    std::unordered_map<std::string, Key> before;
    // Takes the user's keys out of keys_. Those that the disk no longer has are not put back
    // below, which is how a closed key ends.
    for (const std::string& hash : hashes_[user_id]) before.insert(keys_.extract(hash));
    std::vector<std::string> hashes;
    for (auto& [hash, used] : live) {
        const auto kept = before.find(hash);  // a use that is not on the disk yet
        // If the disk says 10:00 and memory 10:40, memory's entry stays with its unsaved flag.
        // Taking the disk's time would lose that use and could end the key too early.
        keys_[hash] = kept != before.end() && kept->second.used > used
                          ? kept->second
                          : Key{.user_id = user_id, .used = used};
        // Moved last, since the lines above still look it up.
        hashes.push_back(std::move(hash));
    }
    if (hashes.empty()) {
        // The loop over hashes_[user_id] has made an entry even for a user who had none.
        hashes_.erase(user_id);
    } else {
        hashes_[user_id] = std::move(hashes);
    }
}

}  // namespace tresk::service
