/*
 * Times two housekeeping jobs that the service's tick does on session keys, while another user
 * keeps asking for a profile. Each measurement seeds two like databases: a ServiceRig ticks over
 * one, and the same kind of change is made in plain SQL on the other, for comparison.
 * while_asking() runs the tick on the calling thread and the requests on a second one, so the
 * longest request shows how long the tick holds others up.
 */
#include "load/Keys.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <atomic>
#include <cstdio>
#include <future>
#include <string>

#include "core/Common.h"
#include "load/PerCall.h"
#include "load/Seeding.h"
#include "rig/ServiceRig.h"
#include "rig/TemporaryFolder.h"
#include "service/Database.h"
#include "service/Secrets.h"
#include "service/Subjects.h"

namespace tresk {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kKeys = 100'000;
constexpr int kUsed = 10'000;
// Past the 30 days after which the DELETE in first_tick() removes a key, whereas kLive is well
// within them.
constexpr service::Time kExpired = ServiceRig::kStart - std::chrono::days(40);
constexpr service::Time kLive = ServiceRig::kStart - std::chrono::days(1);

std::string key_of(int user_id) {
    return "key" + std::to_string(user_id);
}

// Users 11 and up, each with a key last used at `used`, and one more with a live key who asks
// meanwhile.
std::filesystem::path seeded(const std::filesystem::path& file, service::Time used) {
    { const service::Database schema(file); }
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE);
    add_accounts(database, kKeys + 1);
    // One transaction for 100,001 keys, so SQLite commits once and not for each row.
    SQLite::Transaction seeding(database);
    SQLite::Statement key(database,
                          "INSERT INTO sessions (user_id, key_hash, used) VALUES (?, ?, ?)");
    for (int id = 11; id <= 11 + kKeys; ++id) {
        key.bind(1, id);
        key.bind(2, service::quick_hash(key_of(id)));
        // Ids 11 to 100,010 get `used`; the last, 100,011, is the asker and gets kLive, so its key
        // outlives the expiry.
        key.bind(3, std::int64_t{(id > 10 + kKeys ? kLive : used).count()});
        key.exec();
        key.reset();
    }
    seeding.commit();
    return file;
}

struct Waits {
    Microseconds work{};     // the housekeeping call
    Microseconds longest{};  // of the requests of another user meanwhile
    int requests = 0;
};

// Asks for the profile of a live user over and over while `work` runs.
template <typename Work>
Waits while_asking(ServiceRig& rig, Work work) {
    const int asker = 11 + kKeys;
    const std::string target =
        signed_target(rig.settings.salt, "get_user_info.php",
                      "<v>11</v>" + TestUser{.id = asker, .key = key_of(asker)}.u() + "<s>1</s>");
    // Checked before the timing, as waits for refused requests would say nothing about the cost of
    // a profile.
    if (Common::get_xml_int(rig.get(target).body, "error") != 0) {
        throw std::runtime_error("the asker is not logged in");
    }
    std::atomic<bool> done = false;
    auto asking = std::async(std::launch::async, [&] {
        Waits waits;
        while (!done) {
            const auto start = Clock::now();
            rig.get(target);
            waits.longest = std::max<Microseconds>(waits.longest, Clock::now() - start);
            ++waits.requests;
        }
        return waits;
    });
    std::this_thread::sleep_for(10ms);  // so that the asker is under way
    const auto start = Clock::now();
    work();
    // Taken before the asker is stopped, so the wait for its last request does not count as work.
    const Microseconds took = Clock::now() - start;
    done = true;
    Waits waits = asking.get();
    waits.work = took;
    return waits;
}

Microseconds bare(const std::filesystem::path& file, auto work) {
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE);
    // The clock starts once the database is open, so opening it is left out.
    const auto start = Clock::now();
    work(database);
    return Clock::now() - start;
}

void print(const char* what, const Waits& waits, Microseconds sqlite) {
    std::printf(
        "  %-44s %9.1f ms, the longest of %d requests meanwhile %7.1f ms; SQLite alone %7.1f ms\n",
        what, waits.work / 1ms, waits.requests, waits.longest / 1ms, sqlite / 1ms);
}

void first_tick(const TemporaryFolder& folder) {
    const auto file = seeded(folder.path / "expired.db", kExpired);
    // A file of its own, since the tick removes the expired keys from the first.
    const auto bare_file = seeded(folder.path / "expired-bare.db", kExpired);
    service::Time elapsed{};
    const auto start = Clock::now();
    ServiceRig rig([&] { return elapsed; }, 1, file);
    std::printf("  %-44s %9.1f ms, before it serves\n", "a start among them",
                Microseconds(Clock::now() - start) / 1ms);
    const Waits waits = while_asking(rig, [&] { rig.service.tick(); });
    const Microseconds sqlite = bare(bare_file, [](SQLite::Database& database) {
        SQLite::Statement expire(database, "DELETE FROM sessions WHERE used <= ?");
        expire.bind(1, std::int64_t{(ServiceRig::kStart - std::chrono::days(30)).count()});
        expire.exec();
    });
    print("the first tick after it", waits, sqlite);
}

void hourly_save(const TemporaryFolder& folder) {
    const auto file = seeded(folder.path / "live.db", kLive);
    const auto bare_file = seeded(folder.path / "live-bare.db", kLive);
    // The rig's clock reads this variable, so time stands still until `elapsed` is moved on.
    service::Time elapsed{};
    ServiceRig rig([&] { return elapsed; }, 1, file);
    rig.service.tick();  // the first, at the start
    const service::Sessions& sessions = rig.service.subjects().sessions;
    // Looking up the keys of ids 11 to 10,010 marks them as used, which gives the save its work;
    // the hour added below makes it due.
    for (int id = 11; id < 11 + kUsed; ++id) sessions.owner(key_of(id));
    elapsed += 1h;
    const Waits waits = while_asking(rig, [&] { rig.service.tick(); });
    const Microseconds sqlite = bare(bare_file, [](SQLite::Database& database) {
        SQLite::Transaction saving(database);
        SQLite::Statement save(database, "UPDATE sessions SET used = ? WHERE key_hash = ?");
        for (int id = 11; id < 11 + kUsed; ++id) {
            // Differs from the day-old time that was seeded, so each UPDATE really changes its
            // row.
            save.bind(1, std::int64_t{ServiceRig::kStart.count()});
            save.bind(2, service::quick_hash(key_of(id)));
            save.exec();
            save.reset();
        }
        saving.commit();
    });
    print("the hourly save of 10,000 used keys", waits, sqlite);
}

}  // namespace

void measure_keys() {
    const TemporaryFolder folder;
    std::printf("Keys, among %d unused for 40 days:\n", kKeys);
    first_tick(folder);
    std::printf("Keys, among %d in use:\n", kKeys);
    hourly_save(folder);
}

}  // namespace tresk
