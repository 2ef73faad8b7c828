/*
 * Declares the inbox class, which holds no notices itself but works on the database it is given.
 */
#pragma once

#include <string>

#include "service/Call.h"
#include "service/Time.h"

namespace tresk::service {

class Database;
struct Player;

// The users' inboxes.
class Notices {
  public:
    Notices(Database& database, Clock now, std::string site_url);

    void welcome(int user_id);
    void tell_of_new_friend(int user_id, const Player& admirer);
    int unread_count(int user_id) const;

    // These calls act on the inbox of call.user_id; no other field chooses the user.
    std::string get_inbox(const Call& call);
    std::string send_read_inbox(const Call& call);
    std::string send_delete_inbox(const Call& call);

  private:
    Database& database_;
    Clock now_;
    std::string site_url_;
};

}  // namespace tresk::service
