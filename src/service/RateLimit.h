#pragma once

#include <string>
#include <unordered_map>

#include "service/Time.h"

namespace tresk::service {

// At most `tries` per key in a window that opens with the key's first try.
class RateLimit {
  public:
    RateLimit(int tries, Time window) : tries_(tries), window_(window) {}

    // False when the key has no try left.
    bool take(const std::string& key, Time now);
    bool has_left(const std::string& key, Time now) const;
    void give_back(const std::string& key);

  private:
    struct Usage {
        Time ends;
        int tries = 0;
    };

    int tries_;
    Time window_;
    Time next_sweep_{};
    std::unordered_map<std::string, Usage> usage_;
};

}  // namespace tresk::service
