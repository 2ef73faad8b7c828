#include "load/SignUpFlood.h"

#include <poll.h>
#include <sodium.h>

#include <algorithm>
#include <cstdio>
#include <future>
#include <map>
#include <memory>

#include "core/Common.h"
#include "load/Crowd.h"
#include "platform/Settings.h"
#include "rig/Requests.h"
#include "rig/ServiceProcess.h"
#include "rig/TemporaryFolder.h"

namespace tresk {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Common::tagged;

constexpr int kFlood = 300;
constexpr int kLogIns = 20;
constexpr Seconds kLongest = 60s;  // for all log-ins of one round

double bare_check_ms() {
    constexpr std::string_view kPassword = "open sesame";
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (sodium_init() < 0 || crypto_pwhash_str_alg(hash.data(), kPassword.data(), kPassword.size(),
                                                   crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                                   crypto_pwhash_MEMLIMIT_INTERACTIVE,
                                                   crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("libsodium cannot hash");
    }
    const auto start = Clock::now();
    if (crypto_pwhash_str_verify(hash.data(), kPassword.data(), kPassword.size()) != 0) {
        throw std::runtime_error("libsodium does not know its own hash");
    }
    return Seconds(Clock::now() - start) / 1ms;
}

struct LogIns {
    std::vector<double> ms;  // of those that opened a session
    int busy = 0;            // HTTP 503
    int refused = 0;
};

LogIns log_in(int port, const std::string& target) {
    LogIns result;
    const auto end = Clock::now() + duration_cast<Clock::duration>(kLongest);
    for (int i = 0; i < kLogIns && Clock::now() < end; ++i) {
        const auto start = Clock::now();
        const service::Answer answer = Connection(port).get(target);
        if (answer.status == 503) {
            ++result.busy;
        } else if (Common::get_xml_int(answer.body, "error") == 0) {
            result.ms.push_back(Seconds(Clock::now() - start) / 1ms);
        } else {
            ++result.refused;
        }
    }
    return result;
}

void print(const char* when, LogIns log_ins) {
    std::ranges::sort(log_ins.ms);
    std::printf("Log-ins from 127.0.0.1 %s: %zu in, %d busy, %d refused", when, log_ins.ms.size(),
                log_ins.busy, log_ins.refused);
    if (!log_ins.ms.empty()) {
        std::printf("; median %.1f ms, longest %.1f ms", log_ins.ms[log_ins.ms.size() / 2],
                    log_ins.ms.back());
    }
    std::printf("\n");
}

// Waits for every answer of the flood, and counts them by what they say.
std::map<std::string, int> answers(const std::vector<std::unique_ptr<Connection>>& flood) {
    std::vector<pollfd> sockets;
    for (const auto& connection : flood) {
        sockets.push_back({.fd = connection->socket(), .events = POLLIN});
    }
    std::map<std::string, int> counts;
    for (std::size_t left = flood.size();
         left > 0 && poll(sockets.data(), sockets.size(), -1) > 0;) {
        for (std::size_t i = 0; i < sockets.size(); ++i) {
            if (!(sockets[i].revents & POLLIN)) continue;
            if (const auto answer = flood[i]->receive()) {
                sockets[i].fd = -1;
                --left;
                ++counts[answer->status == 200 ? answer->body : std::to_string(answer->status)];
            }
        }
    }
    return counts;
}

}  // namespace

void measure_sign_up_flood() {
    const TemporaryFolder data;
    const ServiceProcess service({"--data", data.path, "--port", "0"});
    const std::string salt = load_settings(std::getenv).salt;
    const int port = service.port();
    const Caller call = [&](std::string_view endpoint, const std::string& fields) {
        return Connection(port).get(signed_target(salt, endpoint, fields)).body;
    };
    const TestUser ann = sign_up(call, "Ann");
    const TestUser bob = sign_up(call, "Bob");  // the log-ins of one account are limited
    const auto log_in_target = [&](const TestUser& user) {
        return signed_target(salt, "login.php", login_fields(user.email, user.password));
    };
    const std::string sign_up_target =
        signed_target(salt, "new_user.php",
                      login_fields(ann.email, "open sesame") + tagged("display_name", "Eve") +
                          tagged("avatar_id", 0));

    std::printf("One Argon2id check by libsodium alone: %.1f ms\n", bare_check_ms());
    print("alone", log_in(port, log_in_target(ann)));

    const auto start = Clock::now();
    std::vector<std::unique_ptr<Connection>> flood;
    for (int i = 0; i < kFlood; ++i) {
        flood.push_back(std::make_unique<Connection>(port, "127.0.0.2"));
        flood.back()->ask(sign_up_target);
    }
    auto counted = std::async(std::launch::async, [&] {
        auto counts = answers(flood);
        return std::pair(Seconds(Clock::now() - start) / 1ms, std::move(counts));
    });
    print("while 127.0.0.2 sends 300 sign-ups for a taken address",
          log_in(port, log_in_target(bob)));
    const auto [ms, counts] = counted.get();
    std::printf("The 300 sign-ups were all answered after %.0f ms:", ms);
    for (const auto& [answer, count] : counts) std::printf(" %d %s", count, answer.c_str());
    std::printf("\n");
}

}  // namespace tresk
