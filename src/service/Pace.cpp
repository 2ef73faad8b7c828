/*
 * Keeps one due time per key, moved on by each granted try.
 */
#include "service/Pace.h"

#include <algorithm>

namespace tresk::service {

bool Pace::take(int key, Time now) {
    if (now >= next_sweep_) {
        std::erase_if(due_, [&](const auto& entry) { return entry.second <= now; });
        next_sweep_ = now + slack_ + interval_;
    }
    Time& due = due_[key];
    // Time unused is not saved up beyond the burst. With interval 10 s and burst 3, tries at 0 s
    // move due to 10, 20, 30; a fourth fails until 10 s.
    due = std::max(due, now);
    if (due - now > slack_) return false;
    due += interval_;
    return true;
}

}  // namespace tresk::service
