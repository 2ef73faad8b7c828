#include "rig/Connection.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

#include "core/Common.h"

namespace tresk {
namespace {

std::string_view after(std::string_view head, std::string_view label, char end) {
    head.remove_prefix(std::min(head.find(label), head.size() - label.size()) + label.size());
    return head.substr(0, head.find(end));
}

}  // namespace

// An IPv6 source reaches the service on ::1, an IPv4 one on 127.0.0.1.
Connection::Connection(int port, const char* from) {
    in6_addr ipv6{};
    const bool over_ipv6 = from && inet_pton(AF_INET6, from, &ipv6) == 1;
    socket_ = ::socket(over_ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const auto port_number = htons(static_cast<std::uint16_t>(port));
    bool connected = false;
    if (over_ipv6) {
        const sockaddr_in6 source{.sin6_family = AF_INET6, .sin6_addr = ipv6};
        const sockaddr_in6 address{
            .sin6_family = AF_INET6, .sin6_port = port_number, .sin6_addr = in6addr_loopback};
        connected =
            bind(socket_, reinterpret_cast<const sockaddr*>(&source), sizeof source) == 0 &&
            connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    } else {
        sockaddr_in source{.sin_family = AF_INET};
        const bool bound = !from || (inet_pton(AF_INET, from, &source.sin_addr) == 1 &&
                                     bind(socket_, reinterpret_cast<const sockaddr*>(&source),
                                          sizeof source) == 0);
        const sockaddr_in address{
            .sin_family = AF_INET, .sin_port = port_number, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        connected = bound && connect(socket_, reinterpret_cast<const sockaddr*>(&address),
                                     sizeof address) == 0;
    }
    if (!connected) {
        close(socket_);
        throw std::runtime_error("cannot connect to port " + std::to_string(port));
    }
}

bool Connection::can_come_from(const std::string& from) {
    addrinfo wanted{.ai_flags = AI_NUMERICHOST};
    addrinfo* found = nullptr;
    if (getaddrinfo(from.c_str(), nullptr, &wanted, &found) != 0) return false;
    const int socket = ::socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool bound = bind(socket, found->ai_addr, found->ai_addrlen) == 0;
    close(socket);
    freeaddrinfo(found);
    return bound;
}

Connection::~Connection() {
    close(socket_);
}

service::Answer Connection::get(std::string_view target) {
    ask(target);
    return await_answer();
}

void Connection::ask(std::string_view target) {
    write("GET " + std::string(target) + " HTTP/1.1\r\nHost: localhost\r\n\r\n");
}

void Connection::write(std::string_view text) {
    if (send(socket_, text.data(), text.size(), MSG_NOSIGNAL) != std::ssize(text)) {
        throw std::runtime_error("the connection broke while sending");
    }
}

service::Answer Connection::await_answer() {
    while (true) {
        if (auto answer = receive()) return std::move(*answer);
    }
}

std::optional<service::Answer> Connection::receive() {
    std::array<char, 4096> buffer;
    const auto count = recv(socket_, buffer.data(), buffer.size(), 0);
    if (count <= 0) throw std::runtime_error("the connection broke while receiving");
    received_.append(buffer.data(), count);

    constexpr std::string_view kEndOfHead = "\r\n\r\n";
    const std::size_t head_size = received_.find(kEndOfHead);
    if (head_size == std::string::npos) return std::nullopt;
    const std::string_view head(received_.data(), head_size);
    const std::size_t body_start = head_size + kEndOfHead.size();
    const int length = Common::parse_int(after(head, "Content-Length: ", '\r')).value_or(0);
    if (received_.size() < body_start + length) return std::nullopt;

    service::Answer answer{.status = Common::parse_int(after(head, " ", ' ')).value_or(0),
                           .content_type = std::string(after(head, "Content-Type: ", '\r')),
                           .body = received_.substr(body_start)};
    received_.clear();
    return answer;
}

}  // namespace tresk
