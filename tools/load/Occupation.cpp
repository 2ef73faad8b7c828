#include "load/Occupation.h"

#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "load/Hosts.h"
#include "rig/Connection.h"
#include "rig/ServiceProcess.h"
#include "rig/TemporaryFolder.h"

namespace tresk {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kHolders = 21;
constexpr int kPlacesEach = 500;
// The header deadline is 10 s, so a poll every 8 s keeps a connection.
constexpr auto kKeepAlive = 8s;
constexpr auto kRound = 250ms;
constexpr auto kSettle = 3s;
constexpr auto kSpan = 30s;
constexpr int kVisits = 20;
constexpr timeval kVisitorPatience{.tv_sec = 1, .tv_usec = 0};
constexpr std::string_view kRefusedPoll =
    "GET /apps/m_check_in.php HTTP/1.1\r\nHost: localhost\r\n\r\n";

struct SocketAddress {
    sockaddr_storage address{};
    socklen_t size = 0;
};

SocketAddress socket_address(const std::string& ip, int port) {
    const addrinfo wanted{.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV};
    addrinfo* found = nullptr;
    if (getaddrinfo(ip.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) {
        throw std::runtime_error("no address " + ip);
    }
    SocketAddress result;
    std::memcpy(&result.address, found->ai_addr, found->ai_addrlen);
    result.size = found->ai_addrlen;
    freeaddrinfo(found);
    return result;
}

// -1 when the source is not an address of this machine.
int bound_to(const SocketAddress& source) {
    const int socket =
        ::socket(source.address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (bind(socket, reinterpret_cast<const sockaddr*>(&source.address), source.size) == 0) {
        return socket;
    }
    close(socket);
    return -1;
}

int open_from(const SocketAddress& source, const SocketAddress& service) {
    const int socket = bound_to(source);
    connect(socket, reinterpret_cast<const sockaddr*>(&service.address), service.size);
    return socket;
}

bool is_open(int socket) {
    std::array<char, 4096> answers;
    while (true) {
        const auto count = recv(socket, answers.data(), answers.size(), MSG_DONTWAIT);
        if (count > 0) continue;
        return count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

// Connections from a few addresses, each opened again as soon as the service closes it, each
// polling now and then so that the service keeps it.
class Holders {
  public:
    Holders(const std::vector<std::string>& sources, const SocketAddress& service)
        : service_(service) {
        for (const std::string& source : sources) {
            for (int i = 0; i < kPlacesEach; ++i) {
                places_.push_back({.source = socket_address(source, 0),
                                   .next_poll = Clock::now() + kKeepAlive * i / kPlacesEach});
            }
        }
    }
    ~Holders() {
        for (const Place& place : places_) close(place.socket);
    }

    void hold_until(Clock::time_point end) {
        for (; Clock::now() < end; std::this_thread::sleep_for(kRound)) {
            for (Place& place : places_) keep(place);
        }
    }
    int open() const {
        return static_cast<int>(std::ranges::count_if(places_, [](const Place& place) {
            return place.socket >= 0 && is_open(place.socket);
        }));
    }
    int opened() const { return opened_; }

  private:
    struct Place {
        SocketAddress source;
        Clock::time_point next_poll;
        int socket = -1;
    };

    void keep(Place& place) {
        if (place.socket >= 0 && !is_open(place.socket)) place.socket = (close(place.socket), -1);
        if (place.socket < 0) {
            place.socket = open_from(place.source, service_);
            ++opened_;
        }
        if (Clock::now() < place.next_poll) return;
        send(place.socket, kRefusedPoll.data(), kRefusedPoll.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        place.next_poll += kKeepAlive;
    }

    SocketAddress service_;
    std::vector<Place> places_;
    int opened_ = 0;
};

struct Visits {
    int answered = 0;
    std::vector<double> milliseconds;  // of those answered
};

// Each visit on a new connection, as a new client's would be.
Visits visit(int port, const std::string& from) {
    Visits visits;
    const auto start = Clock::now();
    for (int i = 0; i < kVisits; ++i) {
        std::this_thread::sleep_until(start + kSpan * i / kVisits);
        const auto asked = Clock::now();
        try {
            Connection connection(port, from.c_str());
            setsockopt(connection.socket(), SOL_SOCKET, SO_RCVTIMEO, &kVisitorPatience,
                       sizeof kVisitorPatience);
            if (connection.get("/").status != 200) continue;
            ++visits.answered;
            visits.milliseconds.push_back((Clock::now() - asked) / 1.0ms);
        } catch (const std::runtime_error&) {
        }
    }
    std::ranges::sort(visits.milliseconds);
    return visits;
}

void occupy(const char* holders, const std::vector<std::string>& sources, const std::string& host,
            const std::string& visitor) {
    const TemporaryFolder data;
    const ServiceProcess service({"--data", data.path, "--port", "0", "--host", host});
    Holders crowd(sources, socket_address(host, service.port()));
    crowd.hold_until(Clock::now() + kSettle);
    auto visits = std::async(std::launch::async, visit, service.port(), visitor);
    crowd.hold_until(Clock::now() + kSpan);
    const Visits seen = visits.get();
    const auto& times = seen.milliseconds;
    std::printf(
        "  %-44s a page from %s: answered %d of %d (median %.1f ms, longest %.1f ms); the crowd "
        "held %d, having opened %d\n",
        holders, visitor.c_str(), seen.answered, kVisits,
        times.empty() ? 0 : times[times.size() / 2], times.empty() ? 0 : times.back(), crowd.open(),
        crowd.opened());
}

}  // namespace

void measure_occupation() {
    std::printf(
        "While a few addresses each hold up to %d connections, polling each every %lld s, for "
        "%lld s:\n",
        kPlacesEach, static_cast<long long>(kKeepAlive / 1s), static_cast<long long>(kSpan / 1s));
    occupy("21 addresses, 127.0.0.10 to .30:", Hosts::ipv4(10, kHolders), "127.0.0.1", "127.0.0.2");
    const char* ipv6 = "21 IPv6 /64s of fd00:22::/48";
    if (Hosts::have_ipv6(kHolders, ipv6)) {
        occupy((ipv6 + std::string(" on ::1:")).c_str(), Hosts::ipv6(kHolders), "::1",
               Hosts::kVisitor);
    }
}

}  // namespace tresk
