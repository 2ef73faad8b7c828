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
    Logins(Database& database, const PasswordHasher& hasher, Sessions& sessions, Random& random,
           Clock now, Mailer send_mail);

    std::string login(const Call& call);
    std::string password_reset(const Call& call);

  private:
    // Guards an account, and all accounts against one sender.
    struct Tries {
        RateLimit per_account;
        RateLimit per_peer;

        bool take(const std::string& account, const std::string& peer, Time now);
        void give_back(const std::string& account, const std::string& peer);
    };

    // Both give the account's id, or 0.
    int check_password(const std::string& email, const std::string& password) const;
    int use_mailed_password(const std::string& email, const std::string& password);
    std::string open_session(int user_id);

    Database& database_;
    const PasswordHasher& hasher_;
    Sessions& sessions_;
    Random& random_;
    Clock now_;
    Mailer send_mail_;
    Tries failed_logins_;
    Tries resets_;
};

}  // namespace tresk::service
