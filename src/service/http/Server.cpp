/*
 * Runs a service over HTTP with libmicrohttpd, whose C callbacks lead back into one Server. A
 * connection is admitted and counted, gets an Exchange for its request, has the headers checked,
 * and is answered straight from memory or suspended while a worker finds the answer. The job
 * resumes the connection, and MHD then calls `proceed` again, which sends what the job left in the
 * exchange. Connection counts and deadlines follow the same events, and a ticker thread does the
 * housekeeping. At the end the workers must stop before the daemon.
 */
#include "service/http/Server.h"

#include <algorithm>
#include <utility>

#include "service/http/Exchange.h"

namespace tresk::service {
namespace {

constexpr unsigned kMostConnections = ServerOptions{}.connections;
constexpr unsigned kIdleSeconds = 60;
// Room beyond the service's own limit for connections shut down to make room but not yet closed.
constexpr unsigned kClosingShare = 10;
// Forward-secret key exchanges and authenticated ciphers only; TLS 1.3 has no others.
constexpr const char* kTlsPriorities =
    "NORMAL:-VERS-ALL:+VERS-TLS1.3:+VERS-TLS1.2:-KX-ALL:+ECDHE-ECDSA:+ECDHE-RSA:-CIPHER-ALL:"
    "+AES-128-GCM:+AES-256-GCM:+CHACHA20-POLY1305:-MAC-ALL:+AEAD";
constexpr std::size_t kMemoryPerConnection = 40 * 1024;  // a game dump's address takes 32 KB
constexpr int kPasswordThreads = 2;                      // each hash takes 64 MB
constexpr std::size_t kMostWaitingPerSender = 8;
constexpr int kSignUpThreads = 1;  // a flood of them must leave the log-ins their own threads
constexpr int kMailThreads = 1;    // a slow mail program holds up nobody's log-in

int socket_of(MHD_Connection* connection) {
    return MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
}

Address peer_of(MHD_Connection* connection) {
    return Address::of(
        *MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr);
}

}  // namespace

struct Server::Callbacks {
    // Only asks whether there is room; MHD has no connection object yet, so the counting is left
    // to `notice`.
    static MHD_Result admit(void* server, const sockaddr* peer, socklen_t) {
        Server& self = *static_cast<Server*>(server);
        return self.connection_counts_.admit(self.counted_networks(Address::of(*peer))) ? MHD_YES
                                                                                        : MHD_NO;
    }

    // Comes on the network thread right after `admit`, and for every connection that it ends.
    static void notice(void* server, MHD_Connection* connection, void**,
                       MHD_ConnectionNotificationCode what) {
        Server& self = *static_cast<Server*>(server);
        if (what == MHD_CONNECTION_NOTIFY_STARTED) {
            self.connection_counts_.add(connection, socket_of(connection),
                                        self.counted_networks(peer_of(connection)));
            self.expect_request(connection);
        } else {
            self.connection_counts_.remove(connection);
            self.header_deadlines_.forget(connection);
            self.request_deadlines_.forget(connection);
        }
    }

    // Only here is the query still as it was sent.
    static void* begin(void* server, const char* target, MHD_Connection* connection) {
        // MHD hands this pointer on as `*state` to `proceed` and to `end`, which deletes it.
        return new Exchange(connection, target, static_cast<Server*>(server)->tls_.has_value());
    }

    // MHD calls this with the headers alone, then with each piece of the body, then with a size of
    // 0. Once a suspended connection is resumed, it calls with a size of 0 again.
    static MHD_Result proceed(void* server, MHD_Connection* connection, const char* /*path*/,
                              const char* method, const char* version, const char* body,
                              std::size_t* body_size, void** state) {
        Server& self = *static_cast<Server*>(server);
        Exchange& exchange = *static_cast<Exchange*>(*state);
        if (exchange.take_headers()) {
            self.header_deadlines_.heard(connection);
            self.connection_counts_.busy(connection);
            const auto refusal = self.check_headers(connection, exchange, method, version);
            if (!refusal) return MHD_YES;
            self.request_deadlines_.heard(connection);
            return exchange.refuse(*refusal);
        }
        if (*body_size > 0) {
            // A size of 0 tells MHD that the whole piece was used up; it would offer the rest
            // again otherwise. MHD_NO closes the connection.
            return exchange.take_body({body, std::exchange(*body_size, 0)}) ? MHD_YES : MHD_NO;
        }
        self.request_deadlines_.heard(connection);
        exchange.end_body();
        // On the call after a resume the answer is already there, so no second job starts.
        // `end_body` has then run twice and must bear that.
        if (exchange.answer || self.start_answer(connection, exchange)) {
            return exchange.send_answer();
        }
        return MHD_YES;
    }

    // Both deadlines start anew for a connection that is kept open; if it closes instead, `notice`
    // forgets them afterwards.
    static void end(void* server, MHD_Connection* connection, void** state,
                    MHD_RequestTerminationCode) {
        delete static_cast<Exchange*>(std::exchange(*state, nullptr));
        static_cast<Server*>(server)->expect_request(connection);  // the next one
    }
};

// The callbacks may come from the network thread before MHD_start_daemon has returned, so whatever
// they use must be initialised before that call.
Server::Server(Service& service, Listener& listener, ServerOptions options, ErrorLog log)
    : service_(service),
      tls_(std::move(options.tls)),
      log_(std::move(log)),
      gate_(options.site_url, listener.listens_on_loopback()),
      trusted_proxies_(std::move(options.trusted_proxies)),
      connection_counts_(options.connections, options.connections_per_address),
      header_deadlines_(options.header_time),
      request_deadlines_(options.request_time),
      // In turn with no share of their own: many players may share an address, and its
      // connections, each waiting for one job at most, are bounded already.
      disk_workers_(1, kMostConnections, kMostConnections),
      password_workers_(kPasswordThreads, options.waiting_jobs, kMostWaitingPerSender),
      sign_up_workers_(kSignUpThreads, options.waiting_jobs, kMostWaitingPerSender),
      mail_workers_(kMailThreads, options.waiting_jobs, kMostWaitingPerSender) {
    unsigned flags = MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME;
    // With 10,000 connections in the options, MHD itself allows 11,000, which leaves the service's
    // own limit to be reached first.
    std::vector<MHD_OptionItem> items{
        {MHD_OPTION_LISTEN_SOCKET, listener.release(), nullptr},
        {MHD_OPTION_CONNECTION_LIMIT, options.connections + options.connections / kClosingShare,
         nullptr},
        {MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds, nullptr},
        {MHD_OPTION_CONNECTION_MEMORY_LIMIT, kMemoryPerConnection, nullptr}};
    if (tls_) {
        flags |= MHD_USE_TLS;
        // These are bare pointers into `tls_`, which must stay unchanged for as long as the daemon
        // runs.
        items.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, tls_->certificate.data()});
        items.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, tls_->key.data()});
        items.push_back({MHD_OPTION_HTTPS_PRIORITIES, 0, const_cast<char*>(kTlsPriorities)});
    }
    items.push_back({MHD_OPTION_END, 0, nullptr});
    daemon_ = MHD_start_daemon(flags, 0, Callbacks::admit, this, Callbacks::proceed, this,
                               MHD_OPTION_URI_LOG_CALLBACK, Callbacks::begin, this,
                               MHD_OPTION_NOTIFY_COMPLETED, Callbacks::end, this,
                               MHD_OPTION_NOTIFY_CONNECTION, Callbacks::notice, this,
                               MHD_OPTION_ARRAY, items.data(), MHD_OPTION_END);
    if (!daemon_) {
        throw std::runtime_error(tls_ ? "cannot start TLS: are the certificate and key a PEM pair?"
                                      : "cannot start the HTTP server");
    }
    ticker_ = std::jthread([this](std::stop_token stop) { tick_until(std::move(stop)); });
}

// Stopping the workers runs the jobs that still wait as cancelled, which answers them with Busy
// and resumes their connections. From then on `offer` refuses, so no connection is suspended anew.
// The ticker goes on until its member is destroyed, after this body.
Server::~Server() {
    // The daemon cannot stop while a connection sleeps.
    password_workers_.stop();
    sign_up_workers_.stop();
    mail_workers_.stop();
    disk_workers_.stop();
    MHD_stop_daemon(daemon_);
}

// Both clocks start here together: by default the headers have 10 seconds and the whole request
// 30, not 10 and then another 30.
void Server::expect_request(MHD_Connection* connection) {
    const int socket = socket_of(connection);
    header_deadlines_.expect(connection, socket);
    request_deadlines_.expect(connection, socket);
    connection_counts_.idle(connection);
}

bool Server::is_trusted(const Address& peer) const {
    return std::ranges::find(trusted_proxies_, peer) != trusted_proxies_.end();
}

// Empty networks count for nobody. `admit` and `notice` both ask here, so that a connection is
// counted under the networks it was admitted for.
Networks Server::counted_networks(const Address& peer) const {
    return is_trusted(peer) ? Networks() : peer.networks();
}

// Must come before the body and before `start_answer`, since it leaves the sender in the exchange
// and tells it which form to expect. A refusal by the gate leaves the sender unset.
std::optional<Refusal> Server::check_headers(MHD_Connection* connection, Exchange& exchange,
                                             const char* method, const char* version) const {
    const FormFields form = Service::form(exchange.request.target);
    if (auto refusal = gate_.check(exchange.heading(method, version), form)) return refusal;
    const std::optional<Address> sender = sender_of(connection, exchange);
    if (!sender) return Refusal{.status = 400, .body = "X-Forwarded-For names no address\n"};
    exchange.sender = *sender;
    exchange.expect_form(form);
    return std::nullopt;
}

std::optional<Address> Server::sender_of(MHD_Connection* connection,
                                         const Exchange& exchange) const {
    // An untrusted peer's header is ignored, since it could name anybody. Of several such headers
    // from a trusted proxy the last one counts, and if it holds no address, the empty result
    // becomes a 400.
    const Address peer = peer_of(connection);
    if (!is_trusted(peer)) return peer;
    // The proxy adds the address that it was reached from; what comes before, anybody may write.
    const std::vector<std::string_view> forwarded = exchange.values("X-Forwarded-For");
    if (forwarded.empty()) return peer;
    return Address::last_forwarded(forwarded.back());
}

bool Server::start_answer(MHD_Connection* connection, Exchange& exchange) {
    const Effort effort = Service::effort(exchange.request.target);
    if (effort == Effort::Memory) {
        exchange.answer = answer(exchange.request);
        return true;
    }
    // Set before the offer, which picks the queue by the networks and may hand the request to
    // another thread.
    exchange.request.peer = exchange.sender.key();
    exchange.request.networks = exchange.sender.networks();
    const auto busy = [] {
        return Answer{.status = MHD_HTTP_SERVICE_UNAVAILABLE, .body = "Busy\n"};
    };
    Workers& workers = effort == Effort::Password ? password_workers_
                       : effort == Effort::SignUp ? sign_up_workers_
                       : effort == Effort::Mail   ? mail_workers_
                                                  : disk_workers_;
    // The first function runs under the queue's lock before a worker can see the job, so the
    // resume cannot overtake the suspend. The job may refer to `exchange` because the request does
    // not end while its connection sleeps. The answer must be stored before the resume, after
    // which the network thread reads it.
    const bool accepted = workers.offer(
        exchange.request.networks, [=] { MHD_suspend_connection(connection); },
        [=, this, &exchange](bool cancelled) {
            exchange.answer = cancelled ? busy() : answer(exchange.request);
            MHD_resume_connection(connection);
        });
    if (!accepted) exchange.answer = busy();
    return !accepted;
}

// Runs on the network thread or on a worker; an exception leaving it would run into MHD's C code
// or end the program from the worker's thread.
Answer Server::answer(const Request& request) {
    try {
        return service_.answer(request);
    } catch (const std::exception& error) {
        log_(std::string("a request failed: ") + error.what());
        return {.status = MHD_HTTP_INTERNAL_SERVER_ERROR, .body = "Server error\n"};
    }
}

// The mutex guards nothing; the wait merely needs one. The wait gives false after a second, which
// leads to a tick, and true as soon as a stop is requested. A failed tick is logged and does not
// prevent the next.
void Server::tick_until(std::stop_token stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any pause;
    const auto stopped = [&] { return stop.stop_requested(); };
    while (!pause.wait_for(lock, stop, std::chrono::seconds(1), stopped)) {
        try {
            service_.tick();
        } catch (const std::exception& error) {
            log_(std::string("housekeeping failed: ") + error.what());
        }
    }
}

}  // namespace tresk::service
