#include "load/Start.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "load/PerCall.h"
#include "load/Seeding.h"
#include "rig/ServiceProcess.h"
#include "rig/TemporaryFolder.h"
#include "service/Database.h"

namespace tresk {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kAccounts = 1'000'000;
constexpr int kRounds = 5;

Microseconds start_once(const std::filesystem::path& data) {
    const auto start = Clock::now();
    ServiceProcess service({"--data", data.string(), "--port", "0"});
    const Microseconds took = Clock::now() - start;
    if (service.port() == 0) throw std::runtime_error("the service did not start");
    service.stop(SIGTERM);
    return took;
}

Microseconds check_once(const std::filesystem::path& file, const char* pragma) {
    const auto start = Clock::now();
    SQLite::Database database(file.string(), SQLite::OPEN_READONLY);
    SQLite::Statement check(database, pragma);
    if (!check.executeStep() || check.getColumn(0).getString() != "ok") {
        throw std::runtime_error(std::string(pragma) + " finds the file damaged");
    }
    return Clock::now() - start;
}

Microseconds median(std::vector<Microseconds> times) {
    std::ranges::nth_element(times, times.begin() + times.size() / 2);
    return times[times.size() / 2];
}

}  // namespace

void measure_start() {
    const TemporaryFolder data;
    const std::filesystem::path file = data.path / "tresk.db";
    { const service::Database schema(file); }
    {
        SQLite::Database database(file.string(), SQLite::OPEN_READWRITE);
        add_accounts(database, kAccounts);
    }
    std::printf("A start among %d accounts (a file of %.0f MB, in the page cache), median of %d:\n",
                kAccounts, std::filesystem::file_size(file) / 1e6, kRounds);
    // In turns, so that a busy moment of the machine spoils both alike.
    std::vector<Microseconds> starts;
    std::vector<Microseconds> checks;
    for (int round = 0; round < kRounds; ++round) {
        starts.push_back(start_once(data.path));
        checks.push_back(check_once(file, "PRAGMA quick_check"));
    }
    const Microseconds start = median(starts);
    const Microseconds quick = median(checks);
    const Microseconds full = check_once(file, "PRAGMA integrity_check");
    std::printf("  %-48s %9.1f ms, to the first answer it can give\n", "the service's start",
                start / 1ms);
    std::printf("  %-48s %9.1f ms\n", "SQLite alone: quick_check, which the start runs",
                quick / 1ms);
    std::printf("  %-48s %9.1f ms, once\n", "SQLite alone: integrity_check", full / 1ms);
}

}  // namespace tresk
