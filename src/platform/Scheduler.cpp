/*
 * Runs coroutines on a clock that moves only when told to. Started routines stay in `running_`
 * until they retire, and waiting ones also sit in `sleepers_`, ordered by due time. Retired frames
 * are destroyed later, once control has left them.
 */
#include "platform/Scheduler.h"

namespace tresk {

Scheduler::~Scheduler() {
    destroy_retired();
    // Routines awaited by others are not listed here; the `Task` in the caller's frame destroys
    // them.
    for (const auto routine : running_) routine.destroy();
}

void Scheduler::start(std::coroutine_handle<> routine) {
    // Listed first, because a routine that never waits retires during `resume`.
    running_.push_back(routine);
    routine.resume();
}

void Scheduler::resume_after(Micros duration, std::coroutine_handle<> routine) {
    sleepers_.push({now_ + duration, waits_++, routine});
}

void Scheduler::retire(std::coroutine_handle<> routine) {
    std::erase(running_, routine);
    retired_.push_back(routine);  // its frame is still in use
}

std::optional<Micros> Scheduler::time_to_next() const {
    if (sleepers_.empty()) return std::nullopt;
    return sleepers_.top().due - now_;
}

void Scheduler::run_next() {
    // A copy, since `pop` removes the entry and the routine may push new waits.
    const Sleeper next = sleepers_.top();
    sleepers_.pop();
    now_ = next.due;
    next.routine.resume();
    destroy_retired();
}

void Scheduler::destroy_retired() {
    for (const auto routine : retired_) routine.destroy();
    retired_.clear();
}

}  // namespace tresk
