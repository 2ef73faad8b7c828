/*
 * Resolves a host, opens a non-blocking listening socket on it and finds out the port it really
 * got. resolve() serves both the constructor and the public is_loopback(), and both use its first
 * result alone. The Listener owns the socket until release() hands it over.
 */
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

#include "service/http/Address.h"

namespace tresk::service {
namespace {

int local_port(int socket) {
    // The port lies at the same place in both kinds of address.
    sockaddr_in6 address{};
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin6_port);
}

using Found = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

// Throws what it says after `failure`.
Found resolve(const std::string& host, int port, const std::string& failure) {
    // The family stays 0, so IPv4 and IPv6 addresses both qualify.
    const addrinfo wanted{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error =
            getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found)) {
        throw std::runtime_error(failure + gai_strerror(error));
    }
    return {found, freeaddrinfo};
}

bool is_loopback(const addrinfo& found) {
    return Address::of(*found.ai_addr).is_loopback();
}

}  // namespace

bool is_loopback(const std::string& host) {
    return is_loopback(*resolve(host, 0, "no such host " + host + ": "));
}

void raise_socket_limit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // A process may raise its soft limit as far as the hard one without privileges.
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

Listener::Listener(const std::string& host, int port) {
    const std::string failure = "cannot listen on " + host + " port " + std::to_string(port) + ": ";
    const Found address = resolve(host, port, failure);

    socket_ = socket(address->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const int on = 1;  // a restart need not wait for the old connections to fade
    if (socket_ < 0 || setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        bind(socket_, address->ai_addr, address->ai_addrlen) != 0 ||
        listen(socket_, SOMAXCONN) != 0) {
        // Read before close(), which may change errno. The destructor does not run when the
        // constructor throws, so the socket has to be closed here.
        const std::string reason = std::strerror(errno);
        if (socket_ >= 0) close(socket_);
        throw std::runtime_error(failure + reason);
    }
    // For port 0 the system picks one at bind(), so the real number has to be asked for.
    port_ = local_port(socket_);
    listens_on_loopback_ = is_loopback(*address);
}

Listener::~Listener() {
    if (socket_ >= 0) close(socket_);
}

int Listener::release() {
    // The -1 left behind keeps the destructor from closing a socket that is now the caller's.
    return std::exchange(socket_, -1);
}

}  // namespace tresk::service
