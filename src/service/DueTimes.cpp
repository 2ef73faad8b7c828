/*
 * Keeps each time twice, by id and in order of time, so that take_due looks only at the earliest.
 */
#include "service/DueTimes.h"

namespace tresk::service {

void DueTimes::set(int id, Time when) {
    erase(id);
    of_id_.emplace(id, when);
    by_time_.emplace(when, id);
}

void DueTimes::erase(int id) {
    const auto found = of_id_.find(id);
    if (found == of_id_.end()) return;
    // Needs the stored time, so of_id_ gives up its entry last.
    by_time_.erase({found->second, id});
    of_id_.erase(found);
}

std::optional<int> DueTimes::take_due(Time now) {
    if (by_time_.empty() || by_time_.begin()->first > now) return std::nullopt;
    const int id = by_time_.begin()->second;
    erase(id);
    return id;
}

}  // namespace tresk::service
