#include "load/UpdateUserFlood.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <future>
#include <limits>
#include <map>
#include <stdexcept>

#include "core/Common.h"
#include "load/Hosts.h"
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
constexpr int kFloodAccounts = 10;  // all that one address may sign up in an hour
constexpr int kConnectionsPerAccount = 30;
constexpr int kGuessingAddresses = 30;
constexpr int kConnectionsPerGuesser = 10;
constexpr int kGuessesPerConnection = 10;  // an address has 100 failed log-ins in 15 minutes
constexpr int kQueueFillers = 60;  // more than the hashing queue's 400 places hold at 8 each
constexpr int kInFlightEach = 8;
constexpr int kGuessesEach = 12;  // 96 of an address's 100 failures
constexpr int kLogIns = 20;
constexpr int kTries = 10;
constexpr auto kLongestFlood = 60s;

// Each log-in on a connection of its own, as an app opens one. Throws at a refusal.
std::vector<Milliseconds> time_log_ins(int port, const std::string& target) {
    std::vector<Milliseconds> times;
    for (int i = 0; i < kLogIns; ++i) {
        const auto start = Clock::now();
        const service::Answer answer = Connection(port).get(target);
        times.push_back(Clock::now() - start);
        if (answer.status != 200 || Common::get_xml_int(answer.body, "error") != 0) {
            throw std::runtime_error("a log-in during a flood was refused");
        }
    }
    std::ranges::sort(times);
    return times;
}

void print(const char* when, const std::vector<Milliseconds>& times) {
    std::printf("  %-56s median %7.1f ms, longest %7.1f ms\n", when,
                times[times.size() / 2].count(), times.back().count());
}

// Answers by what they were: the HTTP status, and the error field of those with 200.
using Tally = std::map<std::string, int>;

// Connections that each send their targets in turn, again after a 503, until they are stopped,
// have had their answers or have flooded for the longest span.
class Flood {
  public:
    Flood() = default;
    Flood(const Flood&) = delete;
    Flood& operator=(const Flood&) = delete;
    // Also when a log-in fails, or the flood would wait out its whole span.
    ~Flood() { done_ = true; }

    void add(int port, std::string from, std::vector<std::string> targets,
             int answers = std::numeric_limits<int>::max()) {
        connections_.push_back(std::async(std::launch::async, [=, this, from = std::move(from),
                                                               targets = std::move(targets)] {
            Connection connection(port, from.c_str());
            Tally tally;
            int answered = 0;
            for (const auto end = Clock::now() + kLongestFlood;
                 !done_ && answered < answers && Clock::now() < end;) {
                const service::Answer answer =
                    connection.get(targets[static_cast<std::size_t>(answered) % targets.size()]);
                const std::string_view body = answer.body;
                ++tally[std::to_string(answer.status) + " " +
                        std::string(body.substr(0, body.find('\n')))];
                answered += answer.status != 503;
            }
            return tally;
        }));
    }
    Tally stop() {
        done_ = true;
        Tally all;
        for (auto& connection : connections_) {
            for (const auto& [answer, count] : connection.get()) all[answer] += count;
        }
        return all;
    }
    int connections() const { return static_cast<int>(connections_.size()); }

  private:
    std::atomic<bool> done_ = false;
    std::vector<std::future<Tally>> connections_;
};

// Times log-ins while the flood goes on, then stops it and says how it was answered.
void time_during(Flood& flood, int port, const std::string& log_in, const char* when,
                 const char* flooder) {
    const auto start = Clock::now();
    const std::vector<Milliseconds> times = time_log_ins(port, log_in);
    const Tally all = flood.stop();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    print(when, times);
    std::printf("  the flood from %s on %d connections meanwhile, %.1f s:", flooder,
                flood.connections(), seconds);
    for (const auto& [answer, count] : all) std::printf(" %d \"%s\"", count, answer.c_str());
    std::printf("\n");
}

// The real program with real password hashes, and a data folder of its own, on `host`.
struct RealService {
    explicit RealService(const char* host = "127.0.0.1", const char* from = nullptr)
        : process({"--data", data.path, "--port", "0", "--host", host}), from(from) {}

    std::string target(std::string_view endpoint, const std::string& fields) const {
        return signed_target(settings.salt, endpoint, fields);
    }
    TestUser sign_up(const std::string& name, const char* from = nullptr) const {
        return tresk::sign_up(
            [&](std::string_view endpoint, const std::string& fields) {
                return Connection(port, from ? from : this->from)
                    .get(target(endpoint, fields))
                    .body;
            },
            name);
    }
    std::string update_user(const TestUser& user) const {
        return target("update_user.php", kVersionField + user.user_id() +
                                             "<display_name>Eve</display_name>" +
                                             Common::tagged("password", user.password));
    }

    const TemporaryFolder data;
    const ServiceProcess process;
    const char* from;  // the address of the owners' log-ins
    const int port = process.port();
    const Settings settings = load_settings(std::getenv);
};

std::vector<std::string> guesses(const RealService& service, int address, int connection,
                                 int count = kGuessesPerConnection) {
    std::vector<std::string> targets;
    for (int i = 0; i < count; ++i) {
        const std::string email = "nobody" + std::to_string(address) + "-" +
                                  std::to_string(connection) + "-" + std::to_string(i) +
                                  "@example.org";
        targets.push_back(service.target("login.php", login_fields(email, "guessed")));
    }
    return targets;
}

// Log-ins of an owner while each of these addresses keeps 8 log-ins for unknown e-mails waiting.
void try_during_queue_flood(const RealService& service, const std::vector<std::string>& sources,
                            const char* flooders) {
    const TestUser owner = service.sign_up("Ed");
    const std::string log_in =
        service.target("login.php", login_fields(owner.email, owner.password));
    Flood flood;
    for (std::size_t address = 0; address < sources.size(); ++address) {
        for (int i = 0; i < kInFlightEach; ++i) {
            flood.add(service.port, sources[address],
                      guesses(service, static_cast<int>(address), i, kGuessesEach), kGuessesEach);
        }
    }
    std::this_thread::sleep_for(1s);  // until the queue is full
    std::vector<Milliseconds> times;
    int busy = 0;
    for (int i = 0; i < kTries; ++i) {
        const auto start = Clock::now();
        const service::Answer answer = Connection(service.port, service.from).get(log_in);
        if (answer.status == 503) {
            ++busy;
        } else if (Common::get_xml_int(answer.body, "error") == 0) {
            times.push_back(Clock::now() - start);
        } else {
            throw std::runtime_error("a log-in during a flood was refused");
        }
    }
    std::ranges::sort(times);
    const Tally all = flood.stop();
    std::printf(
        "  %s: %d of %d answered 503, the others in, median %.1f ms, longest %.1f ms;\n"
        "    the flood:",
        flooders, busy, kTries, times.empty() ? 0 : times[times.size() / 2].count(),
        times.empty() ? 0 : times.back().count());
    for (const auto& [answer, count] : all) std::printf(" %d \"%s\"", count, answer.c_str());
    std::printf("\n");
}

}  // namespace

void measure_queue_flood() {
    std::printf(
        "Log-ins from elsewhere, %d of them, each on a new connection, while addresses "
        "each keep %d log-ins for unknown e-mails waiting:\n",
        kTries, kInFlightEach);
    try_during_queue_flood(RealService(), Hosts::ipv4(40, kQueueFillers),
                           "from 127.0.0.1, while 60 addresses, 127.0.0.40 to .99");
    const char* ipv6 = "60 IPv6 /64s of fd00:22::/48";
    if (Hosts::have_ipv6(kQueueFillers, ipv6)) {
        try_during_queue_flood(
            RealService("::1", Hosts::kVisitor), Hosts::ipv6(kQueueFillers),
            (std::string("from ") + Hosts::kVisitor + ", while " + ipv6).c_str());
    }
}

void measure_update_user_flood() {
    const RealService service;
    const int port = service.port;
    // Each run logs in as an account of its own, since an account has 20 log-ins in 15 minutes.
    const auto log_in = [&](const std::string& name) {
        const TestUser user = service.sign_up(name);
        return service.target("login.php", login_fields(user.email, user.password));
    };
    std::printf("Log-ins from 127.0.0.1, %d of them, each on a new connection:\n", kLogIns);
    print("alone", time_log_ins(port, log_in("Ann")));
    {
        Flood flood;
        const std::string update = service.update_user(service.sign_up("Eve"));
        for (int i = 0; i < kFloodConnections; ++i) flood.add(port, "127.0.0.2", {update});
        time_during(flood, port, log_in("Bo"), "while one account floods update_user", "127.0.0.2");
    }
    {
        const std::string cy = log_in("Cy");
        Flood flood;
        for (int account = 0; account < kFloodAccounts; ++account) {
            const std::string update = service.update_user(
                service.sign_up("Flood" + std::to_string(account), "127.0.0.2"));
            for (int i = 0; i < kConnectionsPerAccount; ++i) flood.add(port, "127.0.0.2", {update});
        }
        time_during(flood, port, cy, "while ten accounts of one address flood update_user",
                    "127.0.0.2");
    }
    const std::string di = log_in("Di");
    Flood flood;
    for (int address = 0; address < kGuessingAddresses; ++address) {
        const std::string from = "127.0.0." + std::to_string(10 + address);
        for (int i = 0; i < kConnectionsPerGuesser; ++i) {
            flood.add(port, from, guesses(service, address, i), kGuessesPerConnection);
        }
    }
    time_during(flood, port, di, "while 30 addresses log in with unknown e-mails",
                "127.0.0.10 to .39");
}

}  // namespace tresk
