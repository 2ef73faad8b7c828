#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace tresk {

using Microseconds = std::chrono::duration<double, std::micro>;

// The time of one call: the median over rounds, so that a busy moment of the machine spoils only
// the round it falls in.
template <typename Work>
Microseconds per_call(int rounds, int calls, Work work) {
    std::vector<Microseconds> times;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int call = 0; call < calls; ++call) work();
        times.push_back((std::chrono::steady_clock::now() - start) / calls);
    }
    std::ranges::nth_element(times, times.begin() + rounds / 2);
    return times[rounds / 2];
}

}  // namespace tresk
