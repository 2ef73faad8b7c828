#pragma once

#include <string>

namespace tresk::service {

// Every player holds a connection, and the usual limit of 1,024 files is soon reached.
void raise_socket_limit();

// Whether the address that a listener on `host` takes is a loopback one. Throws when there is none.
bool is_loopback(const std::string& host);

// A listening socket. It comes before the service, which has to know its own address.
class Listener {
  public:
    // Port 0 takes any free port. Throws when the address cannot be had.
    Listener(const std::string& host, int port);
    ~Listener();

    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    int port() const { return port_; }
    // Whether its address is a loopback one; on any address, requests from afar may name loopback.
    bool listens_on_loopback() const { return listens_on_loopback_; }
    // The caller closes the socket from now on.
    int release();

  private:
    int socket_ = -1;
    int port_ = 0;
    bool listens_on_loopback_ = false;
};

}  // namespace tresk::service
