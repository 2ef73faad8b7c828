/*
 * Turns the command line into options for the offline or the online simulation and its result into
 * an exit status. Each option is removed from the words as it is read, so finish() can reject
 * whatever remains; it must come after the last option and before the simulation.
 */
#include <algorithm>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Common.h"
#include "sim/OfflineSim.h"
#include "sim/OnlineSim.h"

namespace tresk {
namespace {

// The defaults are repeated in the calls of number() below and have to be changed with them.
constexpr std::string_view kUsage =
    "Usage: tresk-sim offline [--games N] [--seed S] [--interrupt] [--checkpoints FILE]\n"
    "       tresk-sim online [--games N] [--seed S] [--loss PERCENT] [--latency MS] [--leavers]\n"
    "                        [--damage] [--trump-standstill] [--trace]\n"
    "       tresk-sim --help\n"
    "Defaults: --games 1 --seed 1 --loss 0 --latency 0\n";

// Each option is taken once; what is left over is a mistake.
class Arguments {
  public:
    explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

    bool flag(std::string_view name) { return std::erase(words_, name) > 0; }

    std::optional<std::string> text(std::string_view name) {
        const auto option = std::ranges::find(words_, name);
        if (option == words_.end()) return std::nullopt;
        if (option + 1 == words_.end()) throw std::invalid_argument(*option + " needs a value");
        std::string value = *(option + 1);
        // Takes the first occurrence only: in "--games 3 --games 4" the second pair stays behind
        // and finish() rejects it. A repeated flag, however, is removed whole.
        words_.erase(option, option + 2);
        return value;
    }

    int number(std::string_view name, int fallback) {
        const auto given = text(name);
        const auto value = given ? Common::parse_int(*given) : fallback;
        // An empty optional compares less than any number, so this one test catches both
        // unreadable and negative values. Zero passes.
        if (value < 0) throw std::invalid_argument(std::string(name) + " needs a number");
        return value.value_or(fallback);
    }

    void finish() const {
        if (!words_.empty()) throw std::invalid_argument("unknown argument " + words_.front());
    }

  private:
    std::vector<std::string> words_;
};

bool offline(Arguments& arguments) {
    OfflineSimOptions options;
    options.games = arguments.number("--games", 1);
    options.seed = arguments.number("--seed", 1);
    options.interrupt = arguments.flag("--interrupt");
    const auto path = arguments.text("--checkpoints");
    // Before the file is opened, because opening empties it: a mistyped option must not cost an
    // existing checkpoint file.
    arguments.finish();
    std::ofstream file;
    if (path) {
        file.open(*path);
        if (!file) throw std::invalid_argument("cannot write " + *path);
        options.checkpoints = &file;
    }
    return simulate_offline(options, std::cout);
}

bool online(Arguments& arguments) {
    OnlineSimOptions options;
    options.games = arguments.number("--games", 1);
    options.seed = arguments.number("--seed", 1);
    options.faults.loss_percent = arguments.number("--loss", 0);
    options.faults.latency_ms = arguments.number("--latency", 0);
    options.leavers = arguments.flag("--leavers");
    options.damage = arguments.flag("--damage");
    options.trump_standstill = arguments.flag("--trump-standstill");
    if (arguments.flag("--trace")) options.trace = &std::cout;
    arguments.finish();
    const OnlineTotals totals = simulate_online(options, std::cout);
    // An error popup is no failure: nine games finished and one ended give success, a single
    // stalled one does not.
    return totals.diverged == 0 && totals.stalled == 0;
}

bool run(Arguments arguments) {
    if (arguments.flag("--help")) {
        std::cout << kUsage;
        return true;
    }
    if (arguments.flag("offline")) return offline(arguments);
    if (arguments.flag("online")) return online(arguments);
    throw std::invalid_argument("which table?");
}

}  // namespace
}  // namespace tresk

int main(int argc, char** argv) {
    try {
        return tresk::run(tresk::Arguments({argv + 1, argv + argc})) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::invalid_argument& mistake) {
        // Status 2 marks a mistake in the arguments, 1 a simulation that failed. An
        // invalid_argument thrown during a simulation would end up here as well.
        std::cerr << "tresk-sim: " << mistake.what() << '\n' << tresk::kUsage;
        return 2;
    }
}
