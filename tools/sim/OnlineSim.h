#pragma once

#include <cstdint>
#include <iosfwd>

#include "harness/BadNetwork.h"

namespace tresk {

struct OnlineSimOptions {
    int games = 1;
    std::uint64_t seed = 1;  // of the first game; each further game has the next
    NetworkFaults faults;    // from the moment the table opens
    bool leavers = false;
    bool trump_standstill = false;  // one person lets the first trump choice run out
    bool damage = false;            // one app's hand is tampered with, once a game
    std::ostream* trace = nullptr;  // gets every exchange but the idle polls
};

struct OnlineTotals {
    int finished = 0;  // all who stayed saw the end of the game
    int ended = 0;     // one of them got an error popup
    int diverged = 0;  // an app's melds, scores or winner are not the service's
    int stalled = 0;   // none of these in bounded time

    int hands = 0;
    int clocks_run_out = 0;
    int left = 0;
    int resyncs = 0;
    int standstills = 0;  // people who stopped at the trump choice
    int charged = 0;      // of them, those charged with an abandoned game
    double seconds = 0;   // on the virtual clock
};

// Plays whole games between real apps and the real service, and reports each that does not
// finish with its seed.
OnlineTotals simulate_online(const OnlineSimOptions& options, std::ostream& report);

}  // namespace tresk
