#pragma once

#include <array>

#include "core/TableState.h"

namespace tresk::service {

// One value for each of the seats 1 to 3.
template <typename T>
struct PerSeat {
    std::array<T, kSeatCount> values{};

    T& operator[](int seat) { return values.at(seat - 1); }
    const T& operator[](int seat) const { return values.at(seat - 1); }
};

}  // namespace tresk::service
