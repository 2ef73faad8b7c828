#pragma once

#include <coroutine>
#include <cstdint>
#include <optional>
#include <queue>
#include <vector>

#include "platform/Time.h"

namespace tresk {

// A scene's clock and its running routines, which end with it.
class Scheduler {
  public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Takes the routine over and runs it up to its first wait.
    void start(std::coroutine_handle<> routine);
    void resume_after(Micros duration, std::coroutine_handle<> routine);
    // A started routine has reached its end.
    void retire(std::coroutine_handle<> routine);

    std::optional<Micros> time_to_next() const;
    // Moves the clock to the routine that is due next and resumes it. Routines that are due
    // together resume in the order in which they began to wait.
    void run_next();
    // Moves the clock by less than the time to the next routine.
    void idle(Micros duration) { now_ += duration; }

  private:
    struct Sleeper {
        Micros due;
        std::uint64_t order;
        std::coroutine_handle<> routine;

        bool operator>(const Sleeper& other) const {
            return due != other.due ? due > other.due : order > other.order;
        }
    };

    void destroy_retired();

    Micros now_ = 0;
    std::uint64_t waits_ = 0;
    std::priority_queue<Sleeper, std::vector<Sleeper>, std::greater<>> sleepers_;
    std::vector<std::coroutine_handle<>> running_;
    std::vector<std::coroutine_handle<>> retired_;
};

}  // namespace tresk
