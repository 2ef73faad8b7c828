#pragma once

#include <string>

#include "service/Call.h"
#include "service/Secrets.h"

namespace tresk::service {

class Database;
class Notices;
class Uploads;
class Sessions;

// Opening, showing, changing and deleting an account.
class Accounts {
  public:
    Accounts(Database& database, const PasswordHasher& hasher, Sessions& sessions, Uploads& uploads,
             Notices& notices)
        : database_(database),
          hasher_(hasher),
          sessions_(sessions),
          uploads_(uploads),
          notices_(notices) {}

    std::string new_user(const Call& call);
    std::string get_user_info(const Call& call);
    std::string update_user(const Call& call);
    std::string update_avatar(const Call& call);
    std::string delete_user(const Call& call);

  private:
    Database& database_;
    const PasswordHasher& hasher_;
    Sessions& sessions_;
    Uploads& uploads_;
    Notices& notices_;
};

}  // namespace tresk::service
