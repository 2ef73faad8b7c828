#include "service/Sessions.h"

#include "service/Database.h"
#include "service/Secrets.h"

namespace tresk::service {
namespace {

constexpr int kKeyLength = 32;
constexpr int kSessionsPerUser = 20;  // the app logs out without telling us

}  // namespace

Sessions::Sessions(Database& database, Random& random) : database_(database), random_(random) {
    auto row = database_.query("SELECT user_id, key_hash FROM sessions");
    while (row.executeStep()) {
        const int user_id = row.getColumn(0).getInt();
        std::string hash = row.getColumn(1).getString();
        owners_[hash] = user_id;
        hashes_[user_id].push_back(std::move(hash));
    }
}

std::string Sessions::open(int user_id) {
    std::string key = random_code(random_, kKeyLength);
    database_.run("INSERT INTO sessions (user_id, key_hash) VALUES (?, ?)", user_id,
                  quick_hash(key));
    database_.run(
        "DELETE FROM sessions WHERE id IN"
        " (SELECT id FROM sessions WHERE user_id = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        user_id, kSessionsPerUser);
    reload(user_id);
    return key;
}

void Sessions::close_others(int user_id, const std::string& kept_key) {
    database_.run("DELETE FROM sessions WHERE user_id = ? AND key_hash <> ?", user_id,
                  quick_hash(kept_key));
    reload(user_id);
}

void Sessions::close_all(int user_id) {
    database_.run("DELETE FROM sessions WHERE user_id = ?", user_id);
    reload(user_id);
}

bool Sessions::is_valid(int user_id, std::string_view key) const {
    return user_id > 0 && owner(key) == user_id;
}

int Sessions::owner(std::string_view key) const {
    if (key.empty()) return 0;
    const std::string hash = quick_hash(key);
    const std::lock_guard lock(mutex_);
    const auto found = owners_.find(hash);
    return found == owners_.end() ? 0 : found->second;
}

void Sessions::reload(int user_id) {
    std::vector<std::string> live;
    auto row = database_.query("SELECT key_hash FROM sessions WHERE user_id = ?", user_id);
    while (row.executeStep()) live.push_back(row.getColumn(0).getString());

    const std::lock_guard lock(mutex_);
    for (const std::string& hash : hashes_[user_id]) owners_.erase(hash);
    for (const std::string& hash : live) owners_[hash] = user_id;
    if (live.empty()) {
        hashes_.erase(user_id);
    } else {
        hashes_[user_id] = std::move(live);
    }
}

}  // namespace tresk::service
