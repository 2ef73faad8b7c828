/*
 * Runs whole simulated games over networks of varying quality and judges them by their totals
 * alone. Except under heavy loss, every game has to finish.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "sim/OnlineSim.h"

namespace tresk {
namespace {

constexpr NetworkFaults kBadNetwork{.loss_percent = 5, .latency_ms = 1500};

// Fails if a game does not finish, and then prints the simulation's report. The totals go back to
// the caller for checks of its own.
OnlineTotals finish_all(const OnlineSimOptions& options) {
    std::ostringstream report;
    const OnlineTotals totals = simulate_online(options, report);
    EXPECT_EQ(totals.finished, options.games) << report.str();
    return totals;
}

TEST(Simulation, ACleanNetworkNeedsNoResynchronisation) {
    EXPECT_EQ(finish_all({.games = 2, .seed = 1}).resyncs, 0);
}

TEST(Simulation, GamesFinishThroughLossLatencyAndLeavers) {
    EXPECT_GT(finish_all({.games = 3, .seed = 10, .faults = kBadNetwork, .leavers = true}).left, 0);
}

TEST(Simulation, WhoStandsStillOnTheTrumpChoiceKeepsTheSeatUncharged) {
    const OnlineTotals totals = finish_all({.games = 3, .seed = 40, .trump_standstill = true});
    EXPECT_GT(totals.standstills, 0);
    EXPECT_EQ(totals.charged, 0);
}

TEST(Simulation, ADamagedHandIsHealed) {
    EXPECT_GT(finish_all({.games = 1, .seed = 20, .damage = true}).resyncs, 0);
}

TEST(Simulation, HeavyLossMayEndGamesButFalsifiesNone) {
    std::ostringstream report;
    // At this loss a game may end with an error, so finishing is not required. It may neither
    // stall nor show scores that differ.
    const OnlineTotals totals =
        simulate_online({.games = 4, .seed = 30, .faults = {.loss_percent = 30}}, report);
    EXPECT_EQ(totals.diverged + totals.stalled, 0) << report.str();
}

}  // namespace
}  // namespace tresk
