/*
 * Polls a service with many apps at once and collects how long each answer took. The apps are
 * dealt out to a few threads, each of which runs drive() over its own share with one epoll set. An
 * app is either in the queue of resting ones, in order of due time, or waiting for an answer:
 * asking takes it off the front, and an answer puts it at the back.
 */
#include "load/Crowd.h"

#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <future>
#include <span>

namespace tresk {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using App = Crowd::App;

constexpr std::size_t kThreads = 3;  // enough that the server is the bottleneck
constexpr auto kHeartbeatPeriod = 6s;
constexpr auto kLastAnswersDue = 10s;  // after the end: a lost answer fails the run, not hangs it
// Below the service's limit per address; the apps come from 127.0.0.2 and up.
constexpr std::size_t kAppsPerAddress = 50;

void ask(App& app, Clock::time_point now) {
    // A new app's next_heartbeat is the clock's epoch, so its first request is a heartbeat. A
    // heartbeat takes the place of a check-in.
    const bool beats = now >= app.next_heartbeat;
    if (beats) app.next_heartbeat = now + kHeartbeatPeriod;
    app.connection.ask(beats ? app.polls.heartbeat : app.polls.check_in);
}

bool has_answer(App& app) {
    const auto answer = app.connection.receive();
    if (!answer) return false;
    const bool game_is_gone = answer->body.find("<s>9</s>") != std::string::npos;
    if (!answer->body.starts_with("<e>0</e>") || game_is_gone) {
        throw std::runtime_error("a poll was answered with " + answer->body);
    }
    return true;
}

// `resting` holds the apps that are not waiting for an answer, the one that is due first in front.
std::vector<Seconds> drive(std::deque<App*> resting, Clock::duration pause, Clock::time_point end) {
    const int sockets = epoll_create1(0);
    for (App* app : resting) {
        epoll_event readable{.events = EPOLLIN, .data = {.ptr = app}};
        epoll_ctl(sockets, EPOLL_CTL_ADD, app->connection.socket(), &readable);
    }
    const std::size_t app_count = resting.size();
    std::vector<Seconds> waits;
    std::array<epoll_event, 256> events;
    const auto waiting = [&](Clock::time_point now) {
        // After the end nothing more is asked; the loop goes on only for answers still
        // outstanding.
        return now < end || (resting.size() < app_count && now < end + kLastAnswersDue);
    };
    for (auto now = Clock::now(); waiting(now); now = Clock::now()) {
        for (; now < end && !resting.empty() && resting.front()->due <= now; resting.pop_front()) {
            ask(*resting.front(), now);
        }
        const int ready = epoll_wait(sockets, events.data(), events.size(), 1);
        for (const epoll_event& event : std::span(events).first(std::max(ready, 0))) {
            App& app = *static_cast<App*>(event.data.ptr);
            if (!has_answer(app)) continue;
            const auto answered = Clock::now();
            // Counted from when the request was due, not sent, so falling behind in this loop
            // shows in the figures too.
            waits.push_back(answered - app.due);
            app.due = answered + pause;
            // The first due times lie within one pause of the start and the pause is the same for
            // all, so adding at the back keeps the queue in order.
            resting.push_back(&app);
        }
    }
    close(sockets);
    if (resting.size() < app_count) {
        throw std::runtime_error(std::to_string(app_count - resting.size()) +
                                 " polls were never answered");
    }
    return waits;
}

}  // namespace

Crowd::Crowd(int port, const std::vector<Polls>& players) {
    for (std::size_t i = 0; i < players.size(); ++i) {
        // Players 0 to 49 share the address that ends in 2, players 50 to 99 the one that ends in
        // 3.
        apps_.emplace_back(port, "127.0.0." + std::to_string(2 + i / kAppsPerAddress), players[i]);
    }
}

std::vector<Seconds> Crowd::poll(Seconds pause, Seconds span) {
    const auto ticks = [](Seconds time) { return duration_cast<Clock::duration>(time); };
    const auto start = Clock::now();
    std::array<std::deque<App*>, kThreads> shares;
    for (std::size_t i = 0; i < apps_.size(); ++i) {
        // Spreads the first requests over one pause: 300 apps and 3 s put them 10 ms apart.
        apps_[i].due = start + ticks(pause * i / apps_.size());
        shares[i % kThreads].push_back(&apps_[i]);
    }
    std::vector<std::future<std::vector<Seconds>>> threads;
    for (const auto& share : shares) {
        threads.push_back(
            std::async(std::launch::async, drive, share, ticks(pause), start + ticks(span)));
    }
    std::vector<Seconds> waits;
    // get() rethrows here what drive() threw on its thread.
    for (auto& thread : threads) std::ranges::copy(thread.get(), std::back_inserter(waits));
    return waits;
}

}  // namespace tresk
