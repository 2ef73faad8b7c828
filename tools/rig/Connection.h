#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "service/Request.h"

namespace tresk {

// A kept-alive HTTP connection to a port of this machine. Throws when it breaks.
class Connection {
  public:
    // `from` is an address of loopback other than the usual one, as "127.0.0.2", or an IPv6
    // address of this machine, as "fd00::1", to reach a service on ::1.
    explicit Connection(int port, const char* from = nullptr);
    ~Connection();

    // Whether `from` is an address of this machine that a connection may come from.
    static bool can_come_from(const std::string& from);

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    service::Answer get(std::string_view target);

    // The two halves of `get`, for callers that wait on many sockets at once.
    void ask(std::string_view target);
    // Reads once; nothing while the answer is not whole.
    std::optional<service::Answer> receive();

    // Sends a request, or part of one, as it stands.
    void write(std::string_view text);
    service::Answer await_answer();
    int socket() const { return socket_; }

  private:
    int socket_;
    std::string received_;
};

}  // namespace tresk
