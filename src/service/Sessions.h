#pragma once

#include <string>

#include "platform/Random.h"

namespace tresk::service {

class Database;

// One key per log-in. Only the keys' hashes are stored.
class Sessions {
  public:
    Sessions(Database& database, Random& random) : database_(database), random_(random) {}

    std::string open(int user_id);
    bool is_valid(int user_id, const std::string& key) const;
    void close_others(int user_id, const std::string& kept_key);
    void close_all(int user_id);

  private:
    Database& database_;
    Random& random_;
};

}  // namespace tresk::service
