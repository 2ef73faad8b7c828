#pragma once

#include <string>

#include "service/Call.h"
#include "service/Mail.h"
#include "service/RateLimit.h"
#include "service/Secrets.h"

namespace tresk::service {

class Database;
class Sessions;

// Logging in, with the user's password or a mailed one.
class Logins {
  public:
    // `password_uses` counts the log-ins and password changes that succeed, per account id.
    Logins(Database& database, const PasswordHasher& hasher, Sessions& sessions,
           RateLimit& password_uses, Random& random, Clock now, Mailer send_mail);

    std::string login(const Call& call);
    std::string password_reset(const Call& call);

  private:
    // Counts per account from one sender, per sender, and per account from all senders.
    struct Tries {
        RateLimit per_account_and_peer;
        RateLimit per_peer;
        RateLimit per_account;

        // `anywhere` false leaves the count of the account from all senders alone.
        bool take(const std::string& account, const std::string& peer, bool anywhere, Time now);
        void give_back(const std::string& account, const std::string& peer, bool anywhere);
    };

    struct Account {
        int id = 0;  // 0: there is none
        std::string password_hash;
    };

    Account find(const std::string& email);
    // Gives the account's id, or 0.
    int check_password(const Account& account, const std::string& email,
                       const std::string& password) const;
    int use_mailed_password(const std::string& email, const std::string& password);
    std::string open_session(int user_id, const std::string& peer);
    // Addresses from which the account has logged in, the latest few, kept on the disk so that
    // the owner is no stranger after a restart.
    bool is_known(int user_id, const std::string& peer) const;

    Database& database_;
    const PasswordHasher& hasher_;
    Sessions& sessions_;
    RateLimit& password_uses_;
    Random& random_;
    Clock now_;
    Mailer send_mail_;
    Tries failed_logins_;
    Tries resets_;
};

}  // namespace tresk::service
