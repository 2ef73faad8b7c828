#include "service/Sessions.h"

#include "service/Database.h"
#include "service/Secrets.h"

namespace tresk::service {
namespace {

constexpr int kKeyLength = 32;
constexpr int kSessionsPerUser = 20;  // the app logs out without telling us

}  // namespace

std::string Sessions::open(int user_id) {
    std::string key = random_code(random_, kKeyLength);
    database_.run("INSERT INTO sessions (user_id, key_hash) VALUES (?, ?)", user_id,
                  quick_hash(key));
    database_.run(
        "DELETE FROM sessions WHERE id IN"
        " (SELECT id FROM sessions WHERE user_id = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        user_id, kSessionsPerUser);
    return key;
}

bool Sessions::is_valid(int user_id, const std::string& key) const {
    return database_.number("SELECT 1 FROM sessions WHERE user_id = ? AND key_hash = ?", user_id,
                            quick_hash(key));
}

void Sessions::close_others(int user_id, const std::string& kept_key) {
    database_.run("DELETE FROM sessions WHERE user_id = ? AND key_hash <> ?", user_id,
                  quick_hash(kept_key));
}

void Sessions::close_all(int user_id) {
    database_.run("DELETE FROM sessions WHERE user_id = ?", user_id);
}

}  // namespace tresk::service
