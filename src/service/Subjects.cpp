#include "service/Subjects.h"

#include "service/Unlocked.h"

namespace tresk::service {
namespace {

// A slow mail program must not hold up everybody else.
Mailer without_lock(Mailer send_mail, std::mutex& held) {
    return [send_mail = std::move(send_mail), &held](const Mail& mail) {
        const Unlocked meanwhile(held);
        send_mail(mail);
    };
}

}  // namespace

Subjects::Subjects(const ServiceOptions& options, Random& random)
    : now(options.now),
      database(options.database),
      hasher(options.password_cost, mutex),
      sessions(database, random),
      uploads(database, now),
      notices(database, now, options.site_url),
      accounts(database, hasher, sessions, uploads, notices),
      logins(database, hasher, sessions, random, now, without_lock(options.send_mail, mutex)),
      players(database, now, [this](int user_id) { return games->game_of(user_id).has_value(); }),
      social(database, players, notices),
      statistics(database, players, now),
      site(players, statistics),
      ledger(statistics),
      games(random, options.salt, ledger.game_records()),
      rooms(players, games, random, now),
      tables(players, social, statistics, rooms, now) {}

void Subjects::withdraw(int user_id) {
    tables.leave(user_id);
    rooms.leave(user_id);
    games->quit(user_id, now());
}

}  // namespace tresk::service
