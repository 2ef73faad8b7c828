/*
 * Starts the service as a process of its own and loads it in two ways, one after the other. First
 * a batch of connections sends large bodies for a page, and the service's growth in memory and its
 * answer time for another address are printed. Then a batch of uploads trickles single bytes, and
 * those still open at the end are counted.
 */
#include "load/Bodies.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <deque>
#include <fstream>
#include <string>
#include <thread>

#include "rig/Connection.h"
#include "rig/ServiceProcess.h"
#include "rig/TemporaryFolder.h"

namespace tresk {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kBodies = 300;
constexpr std::size_t kBodySize = 256 * 1024;
constexpr auto kBodyPause = 2s;
constexpr int kDrips = 100;
constexpr auto kDripPause = 5s;
constexpr auto kDripSpan = 40s;

long resident_megabytes(pid_t process) {
    std::ifstream pages("/proc/" + std::to_string(process) + "/statm");
    long size = 0;
    long resident = 0;
    pages >> size >> resident;
    // statm counts in pages, so with 4 KB pages 25,600 resident ones give 100 MB.
    return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

// Neither answered nor closed.
int waiting(const std::deque<Connection>& connections) {
    // An open, silent connection gives -1 with EAGAIN; a closed one gives 0 and an answered one 1.
    // Peeking leaves the byte in place for a later read.
    return std::ranges::count_if(connections, [](const Connection& connection) {
        char letter = 0;
        return recv(connection.socket(), &letter, 1, MSG_PEEK | MSG_DONTWAIT) < 0 &&
               errno == EAGAIN;
    });
}

void send_some(const Connection& connection, std::string_view text) {
    // Does not block: what the socket's buffer cannot take is dropped, so a 256 KB body may go out
    // only in part. MSG_NOSIGNAL keeps a connection that the service has closed from ending this
    // process with SIGPIPE.
    send(connection.socket(), text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

void hold_bodies(const ServiceProcess& service) {
    const long before = resident_megabytes(service.id());
    const std::string head =
        "GET /privacy HTTP/1.1\r\nHost: localhost\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
        std::to_string(kBodySize) + "\r\n\r\n";
    const std::string body(kBodySize, '&');
    std::deque<Connection> senders;
    for (int i = 0; i < kBodies; ++i) {
        senders.emplace_back(service.port()).write(head);
        send_some(senders.back(), body);
    }
    std::this_thread::sleep_for(kBodyPause);
    const int held = waiting(senders);
    const long grown = resident_megabytes(service.id()) - before;
    const auto start = Clock::now();
    // Asked while the senders are still open, and from another address, so the time shows what the
    // load costs others.
    const int status = Connection(service.port(), "127.0.0.2").get("/privacy").status;
    std::printf(
        "%d requests for a page with %zu KB of empty fields each, from 127.0.0.1: the service "
        "grew by %ld MB, %d of them still waited after %lld s, and a page for 127.0.0.2 then "
        "took %.1f ms (status %d)\n",
        kBodies, kBodySize / 1024, grown, held, static_cast<long long>(kBodyPause / 1s),
        std::chrono::duration<double, std::milli>(Clock::now() - start).count(), status);
}

void drip_uploads(const ServiceProcess& service) {
    const std::string head =
        "POST /apps/image_upload.php HTTP/1.1\r\nHost: localhost\r\n"
        "Content-Type: multipart/form-data; boundary=b\r\nContent-Length: 100000\r\n\r\n";
    std::deque<Connection> uploads;
    for (int i = 0; i < kDrips; ++i) uploads.emplace_back(service.port()).write(head);
    const auto end = Clock::now() + kDripSpan;
    while (Clock::now() < end) {
        for (const Connection& upload : uploads) send_some(upload, "-");
        // Wakes at the end rather than a full pause later. Bytes go at about 0, 5 and so on to 35
        // s, eight for each upload, far short of the 100,000 announced.
        std::this_thread::sleep_until(std::min(end, Clock::now() + kDripPause));
    }
    std::printf("%d uploads dripping a byte every %lld s: %d still open after %lld s\n", kDrips,
                static_cast<long long>(kDripPause / 1s), waiting(uploads),
                static_cast<long long>(kDripSpan / 1s));
}

}  // namespace

void measure_bodies() {
    const TemporaryFolder data;
    const ServiceProcess service({"--data", data.path, "--port", "0"});
    hold_bodies(service);
    drip_uploads(service);
}

}  // namespace tresk
