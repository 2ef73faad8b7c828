#include "platform/Random.h"

namespace tresk {

int SeededRandom::range(int low, int high) {
    if (high <= low) return low;
    // 64 random bits over a 32-bit span: the bias of the remainder is below 2^-32.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(engine_() % span));
}

}  // namespace tresk
