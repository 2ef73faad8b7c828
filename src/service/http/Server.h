#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "service/Service.h"
#include "service/http/Address.h"
#include "service/http/ConnectionCounts.h"
#include "service/http/Deadlines.h"
#include "service/http/Gate.h"
#include "service/http/Listener.h"
#include "service/http/Workers.h"

struct MHD_Connection;
struct MHD_Daemon;

namespace tresk::service {

class Exchange;

struct Tls {
    std::string certificate;  // PEM text
    std::string key;
};

struct ServerOptions {
    std::optional<Tls> tls;
    std::string site_url;  // its host is the name that requests must give, besides loopback names
    unsigned connections = 10'000;
    // 5% of all; more than 80 apps behind one address. An IPv6 /56 holds twice as many and a /48
    // four times. 0: no limit.
    unsigned connections_per_address = 500;
    // From a connection's start, or the end of its last request, to the end of the next headers,
    std::chrono::milliseconds header_time = std::chrono::seconds(10);
    // and to the end of the whole request.
    std::chrono::milliseconds request_time = std::chrono::seconds(30);
    // Of password, sign-up and mail jobs, in each of their queues: the full shares of 50 busy
    // senders. Then a sender with fewer waiting takes the place of the newest job of the busiest.
    std::size_t waiting_jobs = 400;
    // Peers that name their client in X-Forwarded-For. Their own connections count for nobody.
    std::vector<Address> trusted_proxies;
};

// Serves a service over HTTP, and ticks it, for as long as it lives. One thread does the network
// and the polls of running games; whatever may wait for the disk or for a password goes to workers.
class Server {
  public:
    // Never given a query, since queries hold passwords. May be called from several threads.
    using ErrorLog = std::function<void(const std::string& line)>;

    // Takes over the listener's socket. Throws when it cannot start.
    Server(Service& service, Listener& listener, ServerOptions options, ErrorLog log);
    ~Server();

  private:
    struct Callbacks;

    void expect_request(MHD_Connection* connection);
    bool is_trusted(const Address& peer) const;
    // Before any work: whether the request may go on, and then whom it counts for.
    std::optional<Refusal> check_headers(MHD_Connection* connection, Exchange& exchange,
                                         const char* method, const char* version) const;
    // What a connection from this peer counts for: nothing for a trusted proxy.
    Networks counted_networks(const Address& peer) const;
    // Whom the limits per sender count this request for; empty when a trusted proxy names nobody.
    std::optional<Address> sender_of(MHD_Connection* connection, const Exchange& exchange) const;
    // True when the answer is there; otherwise the connection sleeps until it is.
    bool start_answer(MHD_Connection* connection, Exchange& exchange);
    Answer answer(const Request& request);
    void tick_until(std::stop_token stop);

    Service& service_;
    std::optional<Tls> tls_;
    ErrorLog log_;
    Gate gate_;
    std::vector<Address> trusted_proxies_;
    ConnectionCounts connection_counts_;
    Deadlines header_deadlines_;
    Deadlines request_deadlines_;
    Workers disk_workers_;
    Workers password_workers_;
    Workers sign_up_workers_;
    Workers mail_workers_;
    MHD_Daemon* daemon_ = nullptr;
    std::jthread ticker_;
};

}  // namespace tresk::service
