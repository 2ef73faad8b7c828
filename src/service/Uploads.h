#pragma once

#include <optional>
#include <string>

#include "service/RateLimit.h"
#include "service/Request.h"

namespace tresk::service {

class Database;
class Sessions;

constexpr std::size_t kLargestPicture = 256 * 1024;

// The avatars that users have uploaded.
class Uploads {
  public:
    Uploads(Database& database, const Sessions& sessions, Clock now);

    // The fields of "image_upload.php".
    static FormFields form();

    // "image_upload.php" in three steps, of which only the first and the last need the lock.
    // False when the upload is refused before anything is decoded.
    bool admits(const Request& request);
    // Only the pixels, encoded again; empty when they cannot be decoded.
    static std::string redraw(const Request& request);
    std::string store(const Request& request, const std::string& jpeg);

    std::optional<std::string> find(int id) const;

    // A built-in picture or an uploaded one.
    bool is_avatar(int id) const;
    // Keeps those that somebody else shows.
    void remove_those_of(int user_id);
    // Gives each picture uploaded without an account to an account that shows it after a day,
    // and deletes it if there is none.
    void expire();

  private:
    // 0 when the sender names no account, -1 when it names nobody or without the account's key.
    int sender_of(const Request& request) const;

    Database& database_;
    const Sessions& sessions_;
    Clock now_;
    RateLimit per_peer_;
    Time next_sweep_{};
};

}  // namespace tresk::service
