#include "load/UpdateUserFlood.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <future>
#include <map>
#include <stdexcept>

#include "core/Common.h"
#include "platform/Settings.h"
#include "rig/Connection.h"
#include "rig/Requests.h"
#include "rig/ServiceProcess.h"
#include "rig/TemporaryFolder.h"

namespace tresk {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kFloodConnections = 8;
constexpr int kLogIns = 20;
constexpr auto kLongestFlood = 60s;

// Each log-in on a connection of its own, as an app opens one. Throws at a refusal.
std::vector<Milliseconds> time_log_ins(int port, const std::string& target) {
    std::vector<Milliseconds> times;
    for (int i = 0; i < kLogIns; ++i) {
        const auto start = Clock::now();
        const service::Answer answer = Connection(port).get(target);
        times.push_back(Clock::now() - start);
        if (answer.status != 200 || Common::get_xml_int(answer.body, "error") != 0) {
            throw std::runtime_error("a log-in during the update_user flood was refused");
        }
    }
    std::ranges::sort(times);
    return times;
}

void print(const char* when, const std::vector<Milliseconds>& times) {
    std::printf("  %-40s median %7.1f ms, longest %7.1f ms\n", when,
                times[times.size() / 2].count(), times.back().count());
}

// Answers by what they were: the HTTP status, and the error field of those with 200.
using Tally = std::map<std::string, int>;

Tally flood_until(const std::atomic<bool>& done, int port, const std::string& target) {
    Connection connection(port, "127.0.0.2");
    Tally tally;
    for (const auto end = Clock::now() + kLongestFlood; !done && Clock::now() < end;) {
        const service::Answer answer = connection.get(target);
        ++tally[std::to_string(answer.status) + " " + answer.body];
    }
    return tally;
}

// The real program with real password hashes, and a data folder of its own.
struct RealService {
    std::string target(std::string_view endpoint, const std::string& fields) const {
        return signed_target(settings.salt, endpoint, fields);
    }
    TestUser sign_up(const std::string& name) const {
        return tresk::sign_up(
            [&](std::string_view endpoint, const std::string& fields) {
                return Connection(port).get(target(endpoint, fields)).body;
            },
            name);
    }

    const TemporaryFolder data;
    const ServiceProcess process{{"--data", data.path, "--port", "0"}};
    const int port = process.port();
    const Settings settings = load_settings(std::getenv);
};

}  // namespace

void measure_update_user_flood() {
    const RealService service;
    const int port = service.port;
    // Each run logs in as an account of its own, since an account has 20 log-ins in 15 minutes.
    const auto log_in = [&](const std::string& name) {
        const TestUser user = service.sign_up(name);
        return service.target("login.php", login_fields(user.email, user.password));
    };
    const std::string ann = log_in("Ann");
    const std::string bo = log_in("Bo");
    const TestUser eve = service.sign_up("Eve");
    const std::string update = service.target(
        "update_user.php", kVersionField + eve.user_id() + "<display_name>Eve</display_name>" +
                               Common::tagged("password", eve.password));

    std::printf("Log-ins from 127.0.0.1, %d of them, each on a new connection:\n", kLogIns);
    print("alone", time_log_ins(port, ann));
    std::atomic<bool> done = false;
    std::vector<std::future<Tally>> flood;
    // Also when a log-in fails, or the flood would wait out its whole span.
    const struct Stop {
        std::atomic<bool>& done;
        ~Stop() { done = true; }
    } stop{done};
    for (int i = 0; i < kFloodConnections; ++i) {
        flood.push_back(std::async(std::launch::async, flood_until, std::cref(done), port, update));
    }
    const auto start = Clock::now();
    const std::vector<Milliseconds> times = time_log_ins(port, bo);
    done = true;
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    print("while one account floods update_user", times);
    Tally all;
    for (auto& connection : flood) {
        for (const auto& [answer, count] : connection.get()) all[answer] += count;
    }
    std::printf("  the flood from 127.0.0.2 on %d connections meanwhile, %.1f s:",
                kFloodConnections, seconds);
    for (const auto& [answer, count] : all) std::printf(" %d \"%s\"", count, answer.c_str());
    std::printf("\n");
}

}  // namespace tresk
