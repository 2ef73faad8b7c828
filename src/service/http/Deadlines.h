#pragma once

#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace tresk::service {

// Closes connections on which something is late, as a request's headers or its whole. An idle
// time-out alone would let a client that sends a byte now and then hold a connection for ever.
class Deadlines {
  public:
    explicit Deadlines(std::chrono::milliseconds time);

    Deadlines(const Deadlines&) = delete;
    Deadlines& operator=(const Deadlines&) = delete;

    // Something is due on this connection from now on.
    void expect(const void* connection, int socket);
    // It has come.
    void heard(const void* connection);
    // Must come before the socket is closed, since its number may then be given to another.
    void forget(const void* connection) { heard(connection); }

  private:
    using Clock = std::chrono::steady_clock;
    struct Due {
        const void* connection;
        int socket;
        Clock::time_point time;
    };

    void close_late(std::stop_token stop);

    const std::chrono::milliseconds time_;
    std::mutex mutex_;
    std::condition_variable_any stopped_;
    std::list<Due> queue_;  // the one due first in front, since all wait equally long
    std::unordered_map<const void*, std::list<Due>::iterator> places_;
    std::jthread closer_;
};

}  // namespace tresk::service
