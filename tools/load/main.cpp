// Loads the real tresk-service, over loopback, with the polls of 1,000 games.
// The games stay at their first deal: this measures polling, not moves.
// Then floods it with sign-ups and with account changes while somebody else logs in.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <future>
#include <span>

#include "core/Common.h"
#include "load/Bodies.h"
#include "load/Crowd.h"
#include "load/EmptyServer.h"
#include "load/Keys.h"
#include "load/Leaders.h"
#include "load/Lobby.h"
#include "load/Occupation.h"
#include "load/Siege.h"
#include "load/SignUpFlood.h"
#include "load/Start.h"
#include "load/UpdateUserFlood.h"
#include "load/WaitingRoom.h"
#include "rig/ServiceProcess.h"
#include "rig/ServiceRig.h"
#include "rig/TemporaryFolder.h"
#include "service/Secrets.h"
#include "service/Subjects.h"

namespace tresk {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Common::tagged;

constexpr int kGames = 1000;
constexpr int kRounds = 5;
constexpr Seconds kRound = 2s;
constexpr Seconds kRealPause = 450ms;
constexpr Seconds kRealSpan = 15s;

constexpr const char* kHelp = R"(Usage: tresk-load [sign-ups | log-ins | accounts]
Measures tresk-service over loopback and in this process, and prints the figures: polls of 1,000
games, a session key check, the lobby's requests among 1,000 and 1,000,000 users, the start among
1,000,000 accounts beside SQLite's check of the same file, a siege of idle
connections, a page while 21 addresses hold all the connections they can, the leaders and the top-rated page among 1,000 and 1,000,000 accounts, a waiting check-in among 3 and 60
users who block each other, and log-ins during floods of account changes, of unknown e-mails and of sign-ups. It runs
for some minutes and starts the tresk-service beside it.
  sign-ups    only the flood of sign-ups
  log-ins     only the log-ins during floods of account changes and of unknown e-mails
  occupation  only the page while a few addresses hold all the connections they can
  accounts    only the lobby among 1,000,000 users, the start among as many, which checks the
              file, and the housekeeping of 100,000 keys (a start among expired ones, the hourly
              save of used ones), which the whole run also measures
  -h, --help  this text
)";

service::Time no_time() {
    return {};
}

// In process and with token password hashes; over the network it would take minutes.
std::vector<TestUser> sign_up_players(ServiceRig& rig, int games) {
    std::vector<TestUser> users;
    for (int i = 0; i < 3 * games; ++i) users.push_back(rig.sign_up("P" + std::to_string(i)));
    return users;
}

std::vector<Polls> start_games(const Caller& call, const std::string& salt,
                               const std::vector<TestUser>& users) {
    std::vector<Polls> players;
    for (std::size_t host = 0; host < users.size(); host += 3) {
        const std::string room = call("new_game.php", new_game_fields(users[host]));
        const int game_id = Common::get_xml_int(room, "game_id");
        for (const TestUser& user : std::span(users).subspan(host, 3)) {
            call("join_game.php", join_game_fields(user, Common::get_xml_data(room, "game_code")));
            const std::string seat = tagged("g", game_id) + user.u();
            players.push_back({signed_target(salt, "m_check_in.php", seat + "<m>0</m>"),
                               signed_target(salt, "second_pulse.php", seat)});
        }
        call("start_game.php", tagged("game_id", game_id) + users[host].user_id());
    }
    return players;
}

long process_figure(pid_t id, const char* file, std::string_view label) {
    std::ifstream figures("/proc/" + std::to_string(id) + "/" + file);
    for (std::string word; figures >> word;) {
        if (long figure = 0; word == label && figures >> figure) return figure;
    }
    return -1;
}

template <typename Value>
Value percentile(std::vector<Value> values, double percent) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>((values.size() - 1) * percent / 100));
}

double top_rate(Crowd& crowd) {
    const auto start = Clock::now();
    const std::size_t answers = crowd.poll(0s, kRound).size();
    return answers / Seconds(Clock::now() - start).count();
}

void measure_top_rate(Crowd& crowd, const std::vector<Polls>& players, pid_t service) {
    const EmptyServer empty_server;
    Crowd idlers(empty_server.port(), players);
    const long written = process_figure(service, "io", "write_bytes:");
    std::vector<double> ours, empty;
    // In turns, so that a busy machine slows both alike.
    for (int round = 0; round < kRounds; ++round) {
        ours.push_back(top_rate(crowd));
        empty.push_back(top_rate(idlers));
    }
    std::printf("Flat out: %.0f check-ins/s, %.0f%% of an empty handler's %.0f/s (goal: 50%%)\n",
                percentile(ours, 50), 100 * percentile(ours, 50) / percentile(empty, 50),
                percentile(empty, 50));
    std::printf("Written to disk meanwhile: %ld bytes\n",
                process_figure(service, "io", "write_bytes:") - written);
    std::printf("Peak memory before any password: %ld MB (goal: 250)\n",
                process_figure(service, "status", "VmHWM:") / 1024);
}

// From an address of its own, with a new account whenever the last has spent its log-ins.
int log_in_until(Clock::time_point end, int port, const std::string& salt, const std::string& name,
                 const char* from) {
    Connection connection(port, from);
    const Caller call = [&](std::string_view endpoint, const std::string& fields) {
        return connection.get(signed_target(salt, endpoint, fields)).body;
    };
    TestUser user = sign_up(call, name);
    int logins = 0;
    for (int accounts = 1; Clock::now() < end;) {
        const std::string answer = call("login.php", login_fields(user.email, user.password));
        const int error = Common::get_xml_int(answer, "error");
        if (error == 0) {
            ++logins;
        } else if (error == 9) {
            user = sign_up(call, name + std::to_string(++accounts));
        } else {
            throw std::runtime_error("a log-in failed");
        }
    }
    return logins;
}

void measure_waits(Crowd& crowd, int port, const std::string& salt) {
    const auto end = Clock::now() + duration_cast<Clock::duration>(kRealSpan);
    std::vector<std::future<int>> visitors;
    const std::pair<const char*, const char*> people[]{
        {"Ann", "127.0.0.2"}, {"Bob", "127.0.0.3"}, {"Cy", "127.0.0.4"}, {"Dee", "127.0.0.5"}};
    for (const auto& [name, from] : people) {
        visitors.push_back(
            std::async(std::launch::async, log_in_until, end, port, salt, name, from));
    }
    const std::vector<Seconds> waits = crowd.poll(kRealPause, kRealSpan);
    int logins = 0;
    for (auto& visitor : visitors) logins += visitor.get();
    const auto milliseconds = [&](double percent) { return percentile(waits, percent) / 1ms; };
    std::printf(
        "At the apps' pace (%.0f polls/s, %.0f log-ins/s): median %.1f ms, p99 %.1f ms (goal: 50),"
        " longest %.1f ms\n",
        waits.size() / kRealSpan.count(), logins / kRealSpan.count(), milliseconds(50),
        milliseconds(99), milliseconds(100));
}

void measure_over_loopback() {
    const TemporaryFolder data;
    std::vector<TestUser> users;
    {
        ServiceRig rig(no_time, 1, data.path / "tresk.db");
        users = sign_up_players(rig, kGames);
    }
    const ServiceProcess service({"--data", data.path, "--port", "0"});
    const std::string salt = load_settings(std::getenv).salt;
    Connection lobby(service.port());
    const Caller call = [&](std::string_view endpoint, const std::string& fields) {
        return lobby.get(signed_target(salt, endpoint, fields)).body;
    };
    const std::vector<Polls> players = start_games(call, salt, users);
    Crowd crowd(service.port(), players);
    std::printf("%d games on %zu connections\n", kGames, players.size());
    measure_top_rate(crowd, players, service.id());
    measure_waits(crowd, service.port(), salt);
}

void measure_check_in_cost(int games) {
    constexpr int kCheckIns = 300'000;
    ServiceRig rig(no_time);
    const std::vector<Polls> players = start_games(std::bind_front(&ServiceRig::call, &rig),
                                                   rig.settings.salt, sign_up_players(rig, games));
    const auto start = Clock::now();
    for (int i = 0; i < kCheckIns; ++i) rig.get(players[i % players.size()].check_in);
    std::printf("One check-in without the network, among %d games: %.2f microseconds\n", games,
                Seconds(Clock::now() - start) / 1us / kCheckIns);
}

// What every request about a user now costs, beside the hash alone that it is built on.
void measure_key_check() {
    constexpr int kChecks = 1'000'000;
    ServiceRig rig(no_time);
    sign_up_players(rig, kGames);
    const std::string key = rig.sign_up("Keyholder").key;
    const service::Sessions& sessions = rig.service.subjects().sessions;
    const auto time = [&](auto&& work) {
        const auto start = Clock::now();
        for (int i = 0; i < kChecks; ++i) work();
        return Seconds(Clock::now() - start) / 1us / kChecks;
    };
    volatile std::size_t sink = 0;  // so that neither loop is optimised away
    const double check = time([&] { sink = sink + sessions.owner(key); });
    const double hash = time([&] { sink = sink + service::quick_hash(key).size(); });
    std::printf("One session key checked among %d: %.2f microseconds; its hash alone %.2f\n",
                3 * kGames + 1, check, hash);
}

}  // namespace
}  // namespace tresk

int main(int argc, char** argv) try {
    const std::string_view option = argc > 1 ? argv[1] : "";
    if (option == "-h" || option == "--help") return std::fputs(tresk::kHelp, stdout) < 0;
    if (argc > 2 || !(option.empty() || option == "sign-ups" || option == "log-ins" ||
                      option == "occupation" || option == "accounts")) {
        std::fputs(tresk::kHelp, stderr);
        return 2;
    }
    tresk::service::raise_socket_limit();
    if (option == "occupation") {
        tresk::measure_occupation();
        return 0;
    }
    if (option == "accounts") {
        tresk::measure_lobby();
        tresk::measure_start();
        tresk::measure_keys();
        return 0;
    }
    if (option.empty()) {
        tresk::measure_over_loopback();
        for (const int games : {10, tresk::kGames}) tresk::measure_check_in_cost(games);
        tresk::measure_key_check();
        tresk::measure_lobby();
        tresk::measure_start();
        tresk::measure_keys();
        tresk::measure_siege();
        tresk::measure_occupation();
        tresk::measure_bodies();
        tresk::measure_leaders();
        tresk::measure_waiting_room();
    }
    if (option != "sign-ups") {
        tresk::measure_update_user_flood();
        tresk::measure_queue_flood();
    }
    if (option != "log-ins") tresk::measure_sign_up_flood();
} catch (const std::exception& error) {
    std::fprintf(stderr, "tresk-load: %s\n", error.what());
    return EXIT_FAILURE;
}
