#pragma once

#include <string>

#include "service/Call.h"
#include "service/Mail.h"
#include "service/RateLimit.h"
#include "service/Secrets.h"

namespace tresk::service {

class Database;
class Notices;
class Uploads;
class Sessions;

// Opening, showing, changing and deleting an account.
class Accounts {
  public:
    // `password_uses` counts the log-ins and password changes that succeed, per account id.
    Accounts(Database& database, const PasswordHasher& hasher, Sessions& sessions,
             RateLimit& password_uses, Uploads& uploads, Notices& notices, Clock now,
             MailRecall recall_mail, int sign_ups_per_address);

    std::string new_user(const Call& call);
    std::string get_user_info(const Call& call);
    std::string update_user(const Call& call);
    std::string update_avatar(const Call& call);
    std::string delete_user(const Call& call);

  private:
    // False when it is neither built in nor the user's picture, nor yet anybody's.
    bool show_avatar(int user_id, int avatar_id);
    bool is_taken(const std::string& email);

    Database& database_;
    const PasswordHasher& hasher_;
    Sessions& sessions_;
    RateLimit& password_uses_;
    Uploads& uploads_;
    Notices& notices_;
    Clock now_;
    MailRecall recall_mail_;
    NetworkRateLimit sign_ups_;  // per network address, and per /56 and /48
};

}  // namespace tresk::service
