/*
 * Plays online matches with consecutive seeds and sums them up. play_game() turns a runtime error
 * from a match into a stalled game, so one dead end does not stop the run; faults are reported as
 * they come and the totals at the end.
 */
#include "sim/OnlineSim.h"

#include <chrono>
#include <ostream>
#include <stdexcept>

#include "sim/OnlineMatch.h"

namespace tresk {
namespace {

std::string play_game(const OnlineSimOptions& options, std::uint64_t seed, OnlineTotals& totals) {
    try {
        return OnlineMatch(options, seed).play(totals);
    } catch (const std::runtime_error& dead_end) {
        ++totals.stalled;
        return std::string("stalled: ") + dead_end.what();
    }
}

}  // namespace

OnlineTotals simulate_online(const OnlineSimOptions& options, std::ostream& report) {
    const auto began = std::chrono::steady_clock::now();
    OnlineTotals totals;
    for (int number = 0; number < options.games; ++number) {
        const std::uint64_t seed = options.seed + number;
        const std::string fault = play_game(options, seed, totals);
        // Flushed at once, so that a fault shows while a long run goes on.
        if (!fault.empty()) report << "seed " << seed << ' ' << fault << '\n' << std::flush;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    report << "hands=" << totals.hands << " clocks_run_out=" << totals.clocks_run_out
           << " left=" << totals.left << " resyncs=" << totals.resyncs
           << " standstills=" << totals.standstills << " charged=" << totals.charged << '\n';
    // The speedup is world time over real time: 7200 simulated seconds in 4 real ones print 1800.
    report << "games=" << options.games << " finished=" << totals.finished
           << " ended=" << totals.ended << " diverged=" << totals.diverged
           << " stalled=" << totals.stalled
           << " speedup=" << static_cast<long>(totals.seconds / took.count()) << '\n';
    return totals;
}

}  // namespace tresk
