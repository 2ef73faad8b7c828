/*
 * Builds lists of source addresses on this machine and checks whether connections can come from
 * the IPv6 ones.
 */
#include "load/Hosts.h"

#include <algorithm>
#include <cstdio>

#include "rig/Connection.h"

namespace tresk {

std::vector<std::string> Hosts::ipv4(int first, int count) {
    std::vector<std::string> hosts;
    for (int i = 0; i < count; ++i) hosts.push_back("127.0.0." + std::to_string(first + i));
    return hosts;
}

std::vector<std::string> Hosts::ipv6(int count) {
    std::vector<std::string> hosts;
    // The number goes in decimal into a hex group: 12 gives the group 1200. Above 99 the group
    // would have five digits.
    for (int i = 1; i <= count; ++i) hosts.push_back("fd00:22:0:" + std::to_string(i) + "00::1");
    return hosts;
}

bool Hosts::have_ipv6(int count, const char* what) {
    std::vector<std::string> hosts = ipv6(count);
    hosts.push_back(kVisitor);
    if (std::ranges::all_of(hosts, &Connection::can_come_from)) return true;
    // kVisitor was added last, so the last host is the one before it.
    std::printf("  %s: not measured; add %s to %s and %s to lo\n", what, hosts.front().c_str(),
                hosts[hosts.size() - 2].c_str(), kVisitor);
    return false;
}

}  // namespace tresk
