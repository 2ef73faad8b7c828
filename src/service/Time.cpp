#include "service/Time.h"

#include <ctime>

namespace tresk::service {
namespace {

Time read(clockid_t clock) {
    timespec reading{};
    clock_gettime(clock, &reading);
    return std::chrono::seconds(reading.tv_sec) +
           std::chrono::duration_cast<Time>(std::chrono::nanoseconds(reading.tv_nsec));
}

}  // namespace

Clock system_clock() {
    // The boot clock, unlike steady_clock, goes on while a laptop sleeps.
    const Time boot = read(CLOCK_REALTIME) - read(CLOCK_BOOTTIME);
    return [boot] { return boot + read(CLOCK_BOOTTIME); };
}

}  // namespace tresk::service
