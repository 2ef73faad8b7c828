#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "service/Request.h"

namespace tresk::service {

// An IP address. An IPv4 address mapped into IPv6 is the IPv4 address.
class Address {
  public:
    static Address of(const sockaddr& socket_address);
    // Empty when `text` is no address of either kind, as with a port or a name.
    static std::optional<Address> parse(std::string_view text);
    // The client of the last entry of an X-Forwarded-For header, "client, proxy1, proxy2". An
    // entry may give a port, as "192.0.2.1:5555" or "[2001:db8::1]:5555".
    static std::optional<Address> last_forwarded(std::string_view header);

    // What the limits per sender count by. One subscriber gets a whole IPv6 /64, so it is one
    // sender.
    std::string key() const;
    // The networks that the limits count by, narrowest first: an IPv4 address alone; an IPv6 /64
    // and the /56 and /48 around it, since one subscriber may be given that much.
    Networks networks() const;
    bool is_loopback() const;

    bool operator==(const Address&) const = default;

  private:
    static std::optional<Address> parse(std::string_view text, int family);
    static Address of(const in_addr& ip);
    static Address of(const in6_addr& ip);
    std::string ipv6_prefix(std::size_t bits) const;

    bool ipv4_ = true;
    std::array<unsigned char, 16> bytes_{};  // an IPv4 address in the first four
};

}  // namespace tresk::service
