#include "load/Siege.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <future>
#include <string_view>
#include <vector>

#include "rig/Connection.h"
#include "rig/ServiceProcess.h"
#include "rig/TemporaryFolder.h"

namespace tresk {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kBesiegers = 10'200;
constexpr auto kSpan = 15s;
constexpr auto kDripPause = 2s;
constexpr auto kVisitorPause = 500ms;
constexpr timeval kVisitorPatience{.tv_sec = 1, .tv_usec = 0};
constexpr std::string_view kDrip = "GET / HTTP/1.1\r\nHost: localhost\r\nAccept: ";

struct Visits {
    int asked = 0;
    std::vector<double> milliseconds;  // of those answered
};

// Each visit is a new connection, as a new client's would be.
Visits visit_until(Clock::time_point end, int port) {
    Visits visits;
    for (; Clock::now() < end; std::this_thread::sleep_for(kVisitorPause)) {
        ++visits.asked;
        const auto start = Clock::now();
        try {
            Connection connection(port, "127.0.0.2");
            setsockopt(connection.socket(), SOL_SOCKET, SO_RCVTIMEO, &kVisitorPatience,
                       sizeof kVisitorPatience);
            if (connection.get("/").status != 200) continue;
            visits.milliseconds.push_back((Clock::now() - start) / 1.0ms);
        } catch (const std::runtime_error&) {
        }
    }
    return visits;
}

std::vector<int> besiege(int port) {
    std::vector<int> sockets;
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<std::uint16_t>(port)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    for (int i = 0; i < kBesiegers; ++i) {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (socket < 0) throw std::runtime_error("out of sockets: raise the hard limit");
        connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        sockets.push_back(socket);
    }
    return sockets;
}

// Those that the service has not closed.
int still_open(const std::vector<int>& sockets) {
    return std::ranges::count_if(sockets, [](int socket) {
        char letter = 0;
        return recv(socket, &letter, 1, MSG_PEEK | MSG_DONTWAIT) < 0 && errno == EAGAIN;
    });
}

void siege(int port, bool drips) {
    const std::vector<int> sockets = besiege(port);
    const auto end = Clock::now() + kSpan;
    auto visitor = std::async(std::launch::async, visit_until, end, port);
    for (std::size_t sent = 0; drips && Clock::now() < end; ++sent) {
        const char letter = sent < kDrip.size() ? kDrip[sent] : 'x';
        for (const int socket : sockets) send(socket, &letter, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        std::this_thread::sleep_until(std::min(end, Clock::now() + kDripPause));
    }
    Visits visits = visitor.get();
    const int open = still_open(sockets);
    for (const int socket : sockets) close(socket);

    std::ranges::sort(visits.milliseconds);
    const auto answered = visits.milliseconds.size();
    std::printf(
        "%d %s connections from 127.0.0.1 for %lld s: a new client on 127.0.0.2 was answered %zu "
        "of %d times, giving up after 1 s of silence (median %.1f ms, longest %.1f ms); %d of "
        "those connections were still open at the end\n",
        kBesiegers, drips ? "dripping" : "silent", static_cast<long long>(kSpan / 1s), answered,
        visits.asked, answered ? visits.milliseconds[answered / 2] : 0.0,
        answered ? visits.milliseconds.back() : 0.0, open);
}

}  // namespace

void measure_siege() {
    for (const bool drips : {false, true}) {
        const TemporaryFolder data;
        const ServiceProcess service({"--data", data.path, "--port", "0"});
        siege(service.port(), drips);
    }
}

}  // namespace tresk
