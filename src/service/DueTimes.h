#pragma once

#include <optional>
#include <set>
#include <unordered_map>
#include <utility>

#include "service/Time.h"

namespace tresk::service {

// When each of many things is due next, so that a sweep looks only at those that are.
class DueTimes {
  public:
    // Replaces the time that the id had.
    void set(int id, Time when);
    void erase(int id);
    // One that is due at `now`, which is then no longer due at all.
    std::optional<int> take_due(Time now);

  private:
    std::set<std::pair<Time, int>> by_time_;
    std::unordered_map<int, Time> of_id_;
};

}  // namespace tresk::service
