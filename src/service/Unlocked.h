#pragma once

#include <mutex>

namespace tresk::service {

// Lets go of a held mutex for the length of a slow step.
class Unlocked {
  public:
    explicit Unlocked(std::mutex& held) : held_(held) { held_.unlock(); }
    ~Unlocked() { held_.lock(); }

    Unlocked(const Unlocked&) = delete;
    Unlocked& operator=(const Unlocked&) = delete;

  private:
    std::mutex& held_;
};

}  // namespace tresk::service
