#include "service/Subjects.h"

#include "service/Unlocked.h"

namespace tresk::service {
namespace {

using namespace std::chrono_literals;

// One account may keep the password threads busy for a while, but not for everybody.
constexpr int kPasswordUses = 20;
constexpr Time kPasswordUseWindow = 15min;
// Nobody taps that fast, and a burst fits the app's start-up.
constexpr Time kWriteInterval = 200ms;
constexpr int kWriteBurst = 20;

// A slow mail program or folder must not hold up everybody else.
template <typename Argument>
std::function<void(const Argument&)> without_lock(std::function<void(const Argument&)> slow,
                                                  std::mutex& held) {
    if (!slow) return slow;
    return [slow = std::move(slow), &held](const Argument& argument) {
        const Unlocked meanwhile(held);
        slow(argument);
    };
}

}  // namespace

Subjects::Subjects(const ServiceOptions& options, Random& random)
    : now(options.now),
      database(options.database),
      hasher(options.password_cost, mutex),
      password_uses(kPasswordUses, kPasswordUseWindow),
      writes(kWriteInterval, kWriteBurst),
      sessions(database, mutex, random, now),
      uploads(database, sessions, random, now),
      notices(database, now, options.site_url),
      accounts(database, hasher, sessions, password_uses, uploads, notices, now,
               without_lock(options.recall_mail, mutex), options.sign_ups_per_address),
      logins(database, hasher, sessions, password_uses, random, now,
             without_lock(options.send_mail, mutex)),
      players(database, now, [this](int user_id) { return games->game_of(user_id).has_value(); }),
      social(database, players, notices),
      statistics(database, players, now),
      site(players, statistics),
      ledger(statistics),
      games(random, options.salt, ledger.game_records(),
            [this](std::string_view key) { return sessions.owner(key); }),
      rooms(players, games, random, now),
      tables(players, social, statistics, rooms, now) {}

void Subjects::withdraw(int user_id) {
    tables.leave(user_id);
    rooms.leave(user_id);
    games->quit(user_id, now());
}

}  // namespace tresk::service
