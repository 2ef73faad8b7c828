#pragma once

#include <unordered_map>

#include "service/Time.h"

namespace tresk::service {

// A steady pace per key with room for a burst: one try every `interval`, and up to `burst` at
// once after a pause.
class Pace {
  public:
    Pace(Time interval, int burst) : interval_(interval), slack_(interval * (burst - 1)) {}

    // False, and nothing counted, when the key is ahead of its pace.
    bool take(int key, Time now);

  private:
    Time interval_;
    Time slack_;
    Time next_sweep_{};
    std::unordered_map<int, Time> due_;  // when the key is back at its pace
};

}  // namespace tresk::service
