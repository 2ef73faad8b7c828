#pragma once

#include <string>
#include <vector>

namespace tresk {

// Addresses that stand for separate hosts on loopback.
struct Hosts {
    // 127.0.0.`first` and up.
    static std::vector<std::string> ipv4(int first, int count);
    // /64s of fd00:22::/48, each in a /56 of its own, as fd00:22:0:100::1. They and `kVisitor`
    // are on this machine only once they have been added to lo for the run.
    static std::vector<std::string> ipv6(int count);
    static constexpr const char* kVisitor = "fd00:23::1";
    // Prints what to add when they are not all on this machine.
    static bool have_ipv6(int count, const char* what);
};

}  // namespace tresk
