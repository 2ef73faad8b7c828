#pragma once

#include <optional>
#include <string>

#include "service/RateLimit.h"
#include "service/Request.h"

namespace tresk::service {

class Database;

constexpr std::size_t kLargestPicture = 256 * 1024;

// The avatars that users have uploaded.
class Uploads {
  public:
    Uploads(Database& database, Clock now);

    std::string image_upload(const Request& request);
    std::optional<std::string> find(int id) const;

    // A built-in picture or an uploaded one.
    bool is_avatar(int id) const;
    // Keeps those that somebody else shows.
    void remove_those_of(int user_id);

  private:
    Database& database_;
    Clock now_;
    RateLimit per_peer_;
};

}  // namespace tresk::service
