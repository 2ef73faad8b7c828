#pragma once

#include <string>

#include "service/Call.h"

namespace tresk::service {

class Database;
class Notices;
class Players;

// Friends, blocked users and the search. Both relations are one-sided.
class Social {
  public:
    Social(Database& database, const Players& players, Notices& notices)
        : database_(database), players_(players), notices_(notices) {}

    bool has_blocked(int user_id, int other_id) const;

    std::string get_friends(const Call& call);
    std::string get_blocked(const Call& call);
    std::string send_search(const Call& call);
    std::string send_add_friend(const Call& call);
    std::string send_block_user(const Call& call);
    std::string send_remove_friend(const Call& call);
    std::string send_remove_block(const Call& call);

  private:
    std::string list(int user_id, const char* kind) const;
    bool is_somebody_else(int user_id, int other_id) const;
    // False when the relation was there already.
    bool add(int user_id, const char* kind, int other_id);
    std::string remove(int user_id, const char* kind, int other_id);

    Database& database_;
    const Players& players_;
    Notices& notices_;
};

}  // namespace tresk::service
