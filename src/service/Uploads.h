#pragma once

#include <optional>
#include <string>

#include "platform/Random.h"
#include "service/RateLimit.h"
#include "service/Request.h"

namespace tresk::service {

class Database;
class Sessions;

constexpr std::size_t kLargestPicture = 256 * 1024;

// The avatars that users have uploaded.
class Uploads {
  public:
    Uploads(Database& database, const Sessions& sessions, Random& random, Clock now);

    // The fields of "image_upload.php".
    static FormFields form();

    // "image_upload.php" in three steps, of which only the first and the last need the lock.
    // False when the upload is refused before anything is decoded.
    bool admits(const Request& request);
    // Only the pixels, encoded again; empty when they cannot be decoded.
    static std::string redraw(const Request& request);
    std::string store(const Request& request, const std::string& jpeg);

    std::optional<std::string> find(int id) const;

    // True for a built-in picture, and for an uploaded one that is the user's or, having been
    // uploaded without an account, nobody's yet: then it becomes the user's.
    bool claim(int id, int user_id);
    // Of the user's pictures, deletes all but those shown and the last few uploads, so that one
    // that waits for its `update_avatar` stays. `newest`, the upload just made, wins a tie.
    void keep_few_of(int user_id, int newest = 0);
    // Those who show one of them show the first built-in picture instead.
    void remove_those_of(int user_id);
    // Deletes the pictures uploaded without an account that nobody has shown for a day.
    void expire();

  private:
    // 0 when the sender names no account, -1 when it names nobody or without the account's key.
    int sender_of(const Request& request) const;
    // False when the owner is nobody and the pictures that wait for an account fill their store.
    bool has_room_for(int owner);

    Database& database_;
    const Sessions& sessions_;
    Random& random_;
    Clock now_;
    NetworkRateLimit per_network_;
    Time next_sweep_{};
};

}  // namespace tresk::service
