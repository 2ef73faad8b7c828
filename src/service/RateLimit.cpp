#include "service/RateLimit.h"

namespace tresk::service {

bool RateLimit::take(const std::string& key, Time now) {
    if (now >= next_sweep_) {
        std::erase_if(usage_, [&](const auto& entry) { return entry.second.ends <= now; });
        next_sweep_ = now + window_;
    }
    Usage& usage = usage_[key];
    if (usage.ends <= now) usage = {.ends = now + window_};
    if (usage.tries >= tries_) return false;
    ++usage.tries;
    return true;
}

bool RateLimit::has_left(const std::string& key, Time now) const {
    const auto found = usage_.find(key);
    return found == usage_.end() || found->second.ends <= now || found->second.tries < tries_;
}

void RateLimit::give_back(const std::string& key) {
    const auto found = usage_.find(key);
    if (found != usage_.end() && found->second.tries > 0) --found->second.tries;
}

}  // namespace tresk::service
