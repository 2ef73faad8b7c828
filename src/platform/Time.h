#pragma once

#include <cstdint>

namespace tresk {

// Whole microseconds, so that equal waits add up to equal times and ties keep their order.
using Micros = std::int64_t;

constexpr Micros kSecond = 1'000'000;

constexpr Micros micros(double seconds) {
    return seconds > 0 ? static_cast<Micros>(seconds * kSecond + 0.5) : 0;  // NOLINT: positive
}

}  // namespace tresk
