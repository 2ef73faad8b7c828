/*
 * Counts tries per key in fixed windows, which later tries do not extend; NetworkRateLimit stacks
 * one such counter for each network width of a sender.
 */
#include "service/RateLimit.h"

namespace tresk::service {

bool RateLimit::take(const std::string& key, Time now) {
    // Ended entries are swept about once per window, so that usage_ does not keep old keys for
    // good.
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

bool NetworkRateLimit::take(const Networks& sender, Time now) {
    while (levels_.size() < sender.size()) {
        // With 10 tries, the levels allow 10, 20 and 40.
        levels_.emplace_back(static_cast<int>(share_at(tries_, levels_.size())), window_);
    }
    // All levels are asked before one is charged, so a refusal costs no network a try.
    for (std::size_t level = 0; level < sender.size(); ++level) {
        if (!levels_[level].has_left(sender[level], now)) return false;
    }
    for (std::size_t level = 0; level < sender.size(); ++level) {
        levels_[level].take(sender[level], now);
    }
    return true;
}

}  // namespace tresk::service
