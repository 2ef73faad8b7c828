#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "service/Request.h"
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

// A RateLimit at each of a sender's networks, each wider one with twice the tries of the one
// within it.
class NetworkRateLimit {
  public:
    NetworkRateLimit(int tries, Time window) : tries_(tries), window_(window) {}

    // A try at every network, or at none when one of them has no try left.
    bool take(const Networks& sender, Time now);

  private:
    int tries_;
    Time window_;
    std::vector<RateLimit> levels_;  // as wide as the widest sender so far
};

}  // namespace tresk::service
