#pragma once

#include <algorithm>
#include <optional>
#include <ranges>

namespace tresk {

// The computer's rules are all of the form "the first that fits, else the next rule".
template <typename Range, typename Fits>
std::optional<std::ranges::range_value_t<Range>> find_first(const Range& range, Fits fits) {
    const auto found = std::ranges::find_if(range, fits);
    if (found == range.end()) return std::nullopt;
    return *found;
}

}  // namespace tresk
