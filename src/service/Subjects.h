#pragma once

#include <mutex>

#include "service/Accounts.h"
#include "service/Database.h"
#include "service/Ledger.h"
#include "service/Logins.h"
#include "service/Notices.h"
#include "service/Pace.h"
#include "service/PublicTables.h"
#include "service/Rooms.h"
#include "service/Service.h"
#include "service/Sessions.h"
#include "service/SharedGames.h"
#include "service/Site.h"
#include "service/Social.h"
#include "service/Statistics.h"
#include "service/Uploads.h"

namespace tresk::service {

// The pieces of the service, wired together.
struct Subjects {
    Subjects(const ServiceOptions& options, Random& random);

    // Takes the user out of every queue, room and game.
    void withdraw(int user_id);

    // Guards all of them. Only the polls of running games do without it; whoever needs both
    // locks takes this one first.
    std::mutex mutex;

    Clock now;
    Database database;
    PasswordHasher hasher;
    RateLimit password_uses;  // log-ins and password changes that succeed, per account
    Pace writes;              // requests that write to the disk, per account
    Sessions sessions;
    Uploads uploads;
    Notices notices;
    Accounts accounts;
    Logins logins;
    Players players;
    Social social;
    Statistics statistics;
    Site site;
    Ledger ledger;
    SharedGames games;
    Rooms rooms;
    PublicTables tables;
};

}  // namespace tresk::service
