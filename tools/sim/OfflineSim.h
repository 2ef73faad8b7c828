#pragma once

#include <cstdint>
#include <iosfwd>

namespace tresk {

struct OfflineSimOptions {
    int games = 1;
    std::uint64_t seed = 1;  // of the first game; each further game has the next
    bool interrupt = false;
    std::ostream* checkpoints = nullptr;
};

// Plays whole games at the real table and reports each fault with its seed. True without any.
bool simulate_offline(const OfflineSimOptions& options, std::ostream& report);

}  // namespace tresk
