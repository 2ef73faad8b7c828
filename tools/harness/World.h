#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/Time.h"

namespace tresk {

class HeadlessApp;

// The virtual clock that apps, network and service share. Time jumps from one thing that is due
// to the next, so a whole game takes milliseconds.
class World {
  public:
    World() = default;
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Micros now() const { return now_; }
    void after(double seconds, std::function<void()> event);

    void run_for(double seconds);
    // Looks after every step; false when `seconds` have passed first.
    bool run_until(const std::function<bool()>& done, double seconds = 60);

  private:
    friend class HeadlessApp;

    // Runs what is due next, or, when nothing is due by `limit`, goes there and answers false.
    bool step(Micros limit);

    Micros now_ = 0;
    std::multimap<Micros, std::function<void()>> events_;
    std::vector<HeadlessApp*> apps_;
};

}  // namespace tresk
