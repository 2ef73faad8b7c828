/*
 * Turns socket addresses and header text into one Address type, and that into text keys for the
 * address and its wider networks. Parsed text and sockets both end in the two `of` overloads for
 * raw addresses, so an IPv4 address mapped into IPv6 becomes plain IPv4 on either path.
 */
#include "service/http/Address.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace tresk::service {
namespace {

constexpr std::size_t kIpv4Size = 4;
constexpr std::size_t kSubscriberBits = 64;
constexpr std::size_t kWiderBits[] = {56, 48};
constexpr std::size_t kMappedPrefixSize = 12;

std::string_view trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    // Without this, substr would throw on a blank text, as npos lies past its end.
    if (start == text.npos) return {};
    return text.substr(start, text.find_last_not_of(" \t") + 1 - start);
}

bool is_port(std::string_view text) {
    unsigned port = 0;
    // The end must be checked too, as from_chars stops quietly at the first non-digit: "80x" would
    // otherwise pass as 80.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    return error == std::errc() && end == text.data() + text.size() && port <= 65535;
}

}  // namespace

Address Address::of(const sockaddr& socket_address) {
    if (socket_address.sa_family == AF_INET6) {
        return of(reinterpret_cast<const sockaddr_in6&>(socket_address).sin6_addr);
    }
    return of(reinterpret_cast<const sockaddr_in&>(socket_address).sin_addr);
}

Address Address::of(const in_addr& ip) {
    Address address;
    std::memcpy(address.bytes_.data(), &ip, kIpv4Size);
    return address;
}

Address Address::of(const in6_addr& ip) {
    // Otherwise one client would get different keys depending on whether it came over an IPv4 or
    // an IPv6 socket.
    if (IN6_IS_ADDR_V4MAPPED(&ip)) {
        in_addr ipv4{};
        std::memcpy(&ipv4, ip.s6_addr + kMappedPrefixSize, kIpv4Size);
        return of(ipv4);
    }
    Address address;
    address.ipv4_ = false;
    std::memcpy(address.bytes_.data(), ip.s6_addr, address.bytes_.size());
    return address;
}

std::optional<Address> Address::parse(std::string_view text) {
    if (auto ipv4 = parse(text, AF_INET)) return ipv4;
    return parse(text, AF_INET6);
}

std::optional<Address> Address::parse(std::string_view text, int family) {
    // inet_pton needs a terminating null, which a string_view need not have.
    const std::string line(text);
    in6_addr ip{};  // room for either kind
    if (inet_pton(family, line.c_str(), &ip) != 1) return std::nullopt;
    if (family == AF_INET6) return of(ip);
    in_addr ipv4{};
    std::memcpy(&ipv4, &ip, sizeof ipv4);
    return of(ipv4);
}

std::optional<Address> Address::last_forwarded(std::string_view header) {
    // Without a comma rfind gives npos, and adding 1 wraps it to 0, so the whole header is the
    // entry.
    const std::string_view entry = trimmed(header.substr(header.rfind(',') + 1));
    if (entry.starts_with('[')) {
        // Brackets are accepted only together with a port; a bare bracketed address yields
        // nothing.
        const std::size_t end = entry.find("]:");
        if (end == entry.npos || !is_port(entry.substr(end + 2))) return std::nullopt;
        return parse(entry.substr(1, end - 1), AF_INET6);
    }
    // One colon: an IPv4 address and its port. More: an IPv6 address.
    const std::size_t colon = entry.find(':');
    if (colon == entry.npos || entry.find(':', colon + 1) != entry.npos) return parse(entry);
    if (!is_port(entry.substr(colon + 1))) return std::nullopt;
    return parse(entry.substr(0, colon), AF_INET);
}

// An IPv6 host can usually vary the lower 64 bits at will, so only the upper half goes into the
// key.
std::string Address::key() const {
    std::array<char, INET_ADDRSTRLEN> text{};
    if (ipv4_) return inet_ntop(AF_INET, bytes_.data(), text.data(), text.size());
    return ipv6_prefix(kSubscriberBits);
}

Networks Address::networks() const {
    Networks networks{key()};
    if (ipv4_) return networks;
    for (const std::size_t bits : kWiderBits) networks.push_back(ipv6_prefix(bits));
    return networks;
}

std::string Address::ipv6_prefix(std::size_t bits) const {
    std::array<unsigned char, 16> prefix{};
    // Copies whole bytes, so `bits` must be a multiple of 8: 56 keeps seven bytes and leaves the
    // other nine zero.
    std::copy_n(bytes_.begin(), bits / 8, prefix.begin());
    std::array<char, INET6_ADDRSTRLEN> text{};
    return inet_ntop(AF_INET6, prefix.data(), text.data(), text.size()) +
           ("/" + std::to_string(bits));
}

bool Address::is_loopback() const {
    // The whole 127 block is loopback, not just one address.
    if (ipv4_) return bytes_[0] == 127;
    in6_addr ip{};
    std::memcpy(ip.s6_addr, bytes_.data(), bytes_.size());
    return IN6_IS_ADDR_LOOPBACK(&ip);
}

}  // namespace tresk::service
