/*
 * Compares what the leaders cost the service in a small and in a large table of accounts, with
 * equally few players in each. A Leaderboard seeds a database, serves it through a ServiceRig and
 * opens it a second time, read-only, for SQLite's own figure. A ratio near 1 means that the cost
 * does not grow with accounts that have never played.
 */
#include "load/Leaders.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstdio>
#include <stdexcept>

#include "core/Common.h"
#include "load/PerCall.h"
#include "load/Seeding.h"
#include "rig/ServiceRig.h"
#include "rig/TemporaryFolder.h"
#include "service/Database.h"
#include "service/Statistics.h"

namespace tresk {
namespace {

constexpr int kFewAccounts = 1'000;
constexpr int kManyAccounts = 1'000'000;
constexpr int kPlayed = 5;
constexpr int kRounds = 5;
constexpr int kCalls = 200;
constexpr int kLeaders = 10;  // as the service asks

service::Time no_time() {
    return {};
}

std::filesystem::path seeded(const std::filesystem::path& file, int accounts) {
    { const service::Database schema(file); }
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE);
    add_accounts(database, accounts);
    // Only the five lowest ids get results, however many accounts there are, so both databases
    // have equally many leaders to find.
    SQLite::Statement players(database,
                              "UPDATE users SET wins = 3, losses = 2 WHERE id IN"
                              " (SELECT id FROM users ORDER BY id LIMIT ?1)");
    players.bind(1, kPlayed);
    players.exec();
    return file;
}

class Leaderboard {
  public:
    // seeded() must run before bare_ opens the file, which the order of the members ensures.
    Leaderboard(const std::filesystem::path& file, int accounts)
        : rig_(no_time, 1, seeded(file, accounts)), bare_(file.string(), SQLite::OPEN_READONLY) {
        const std::string answer = rig_.get("/apps/get_leaders.php").body;
        // Ten are asked for but only five can be found; with another count the figures would be
        // for the wrong work.
        if (Common::split_records(Common::get_xml_data(answer, "top_rated")).size() != kPlayed) {
            throw std::runtime_error("the leaders are not the five who have played");
        }
    }

    Microseconds get_leaders() {
        return per_call(kRounds, kCalls, [&] { rig_.get("/apps/get_leaders.php"); });
    }
    Microseconds top_rated_page() {
        return per_call(kRounds, kCalls, [&] { rig_.get("/top-rated/"); });
    }
    Microseconds bare_top_rated() {
        // Prepared once, outside the timing. Each call then steps through all the rows, as SQLite
        // finds them only when stepped.
        SQLite::Statement query(bare_, service::kTopRatedSql);
        return per_call(kRounds, kCalls, [&] {
            query.bind(1, kLeaders);
            while (query.executeStep()) {
            }
            query.reset();
        });
    }

  private:
    ServiceRig rig_;
    SQLite::Database bare_;
};

}  // namespace

void measure_leaders() {
    // Declared before the boards, so it is destroyed last, once they have let go of their files.
    const TemporaryFolder folder;
    Leaderboard few(folder.path / "few.db", kFewAccounts);
    Leaderboard many(folder.path / "many.db", kManyAccounts);
    const double bare = many.bare_top_rated().count();
    std::printf(
        "Leaders without the network, in microseconds, among %d accounts | among %d | ratio"
        " (%d have played in each; SQLite alone finds the top rated among %d in %.1f)\n",
        kFewAccounts, kManyAccounts, kPlayed, kManyAccounts, bare);
    const struct {
        const char* what;
        Microseconds (Leaderboard::*measure)();
    } rows[]{{"get_leaders", &Leaderboard::get_leaders},
             {"the top-rated page", &Leaderboard::top_rated_page}};
    for (const auto& row : rows) {
        const Microseconds one = (few.*row.measure)();
        const Microseconds other = (many.*row.measure)();
        std::printf("  %-28s %9.1f %9.1f %6.2f\n", row.what, one.count(), other.count(),
                    other / one);
    }
}

}  // namespace tresk
