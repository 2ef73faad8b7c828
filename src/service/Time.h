#pragma once

#include <chrono>
#include <functional>

namespace tresk::service {

// Time since 1970 (UTC).
using Time = std::chrono::milliseconds;

// Must never run backwards.
using Clock = std::function<Time()>;

// The calendar time, but steady: setting the machine's clock throws nobody out of a game.
Clock system_clock();

}  // namespace tresk::service
