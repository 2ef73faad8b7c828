#pragma once

#include <string>
#include <string_view>

#include "rig/Connection.h"
#include "rig/Requests.h"
#include "service/Secrets.h"
#include "service/http/Server.h"

namespace tresk::service {

// The service behind its HTTP server on 127.0.0.1, with a salt of its own and a quick hash.
// A fixture declares it after whatever its clock, mailer and log use.
struct Loopback {
    explicit Loopback(
        ServiceOptions options, Server::ErrorLog log = [](const std::string&) {},
        ServerOptions server_options = {})
        : service(quick(std::move(options), salt), random),
          server(service, listener, std::move(server_options), std::move(log)) {}

    int port() const { return listener.port(); }
    std::string target(std::string_view endpoint, const std::string& fields) const {
        return signed_target(salt, endpoint, fields);
    }
    // The answer's text.
    std::string call(std::string_view endpoint, const std::string& fields) {
        return connection.get(target(endpoint, fields)).body;
    }
    Caller caller() {
        return [this](std::string_view endpoint, const std::string& fields) {
            return call(endpoint, fields);
        };
    }

    const std::string salt = "0123456789";
    SecureRandom random;
    Service service;
    Listener listener{"127.0.0.1", 0};
    Server server;
    Connection connection{listener.port()};

  private:
    static ServiceOptions quick(ServiceOptions options, const std::string& salt) {
        options.salt = salt;
        options.password_cost = PasswordCost::Token;
        return options;
    }
};

}  // namespace tresk::service
