#pragma once

#include <chrono>
#include <deque>
#include <string>
#include <vector>

#include "rig/Connection.h"

namespace tresk {

using Seconds = std::chrono::duration<double>;

// The two addresses that the app of a seated player polls.
struct Polls {
    std::string check_in;
    std::string heartbeat;
};

// Many apps, each on a connection of its own.
class Crowd {
  public:
    Crowd(int port, const std::vector<Polls>& players);

    // Each app waits `pause` after an answer before it asks again. Gives the time from when each
    // request was due to its answer. Throws when an answer is not a success.
    std::vector<Seconds> poll(Seconds pause, Seconds span);

    struct App {
        App(int port, const std::string& from, Polls addresses)
            : connection(port, from.c_str()), polls(std::move(addresses)) {}

        Connection connection;
        Polls polls;
        std::chrono::steady_clock::time_point due;
        std::chrono::steady_clock::time_point next_heartbeat;
    };

  private:
    std::deque<App> apps_;
};

}  // namespace tresk
