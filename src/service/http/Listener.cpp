#include "service/http/Listener.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <utility>

namespace tresk::service {
namespace {

int local_port(int socket) {
    // The port lies at the same place in both kinds of address.
    sockaddr_in6 address{};
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin6_port);
}

bool is_loopback_or_any(const sockaddr* address) {
    if (address->sa_family == AF_INET6) {
        const in6_addr& ip = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
        return IN6_IS_ADDR_LOOPBACK(&ip) || IN6_IS_ADDR_UNSPECIFIED(&ip);
    }
    const std::uint32_t ip = ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
    return ip >> 24 == 127 || ip == INADDR_ANY;
}

}  // namespace

void raise_socket_limit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

Listener::Listener(const std::string& host, int port) {
    const std::string failure = "cannot listen on " + host + " port " + std::to_string(port) + ": ";
    const addrinfo wanted{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error =
            getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found)) {
        throw std::runtime_error(failure + gai_strerror(error));
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, freeaddrinfo);

    socket_ = socket(address->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const int on = 1;  // a restart need not wait for the old connections to fade
    if (socket_ < 0 || setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        bind(socket_, address->ai_addr, address->ai_addrlen) != 0 ||
        listen(socket_, SOMAXCONN) != 0) {
        const std::string reason = std::strerror(errno);
        if (socket_ >= 0) close(socket_);
        throw std::runtime_error(failure + reason);
    }
    port_ = local_port(socket_);
    takes_loopback_ = is_loopback_or_any(address->ai_addr);
}

Listener::~Listener() {
    if (socket_ >= 0) close(socket_);
}

int Listener::release() {
    return std::exchange(socket_, -1);
}

}  // namespace tresk::service
