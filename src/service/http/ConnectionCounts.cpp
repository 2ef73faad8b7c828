#include "service/http/ConnectionCounts.h"

namespace tresk::service {

bool ConnectionCounts::has_room(const std::string& sender) const {
    const std::lock_guard lock(mutex_);
    const auto count = counts_.find(sender);
    return most_ == 0 || count == counts_.end() || count->second < most_;
}

void ConnectionCounts::add(const std::string& sender) {
    const std::lock_guard lock(mutex_);
    ++counts_[sender];
}

void ConnectionCounts::remove(const std::string& sender) {
    const std::lock_guard lock(mutex_);
    if (const auto count = counts_.find(sender); count != counts_.end() && --count->second == 0) {
        counts_.erase(count);
    }
}

}  // namespace tresk::service
