/*
 * Reads the program's arguments into a CommandLine and refuses combinations that cannot work. A
 * first pass gathers the values as text, then the addresses and numbers are parsed, and the rules
 * between options are checked last, when the order in which they were given no longer matters.
 * Mistakes are thrown as std::invalid_argument with a message meant for the user.
 */
#include "service/main/CommandLine.h"

#include <map>
#include <stdexcept>

#include "core/Common.h"
#include "service/http/Listener.h"

namespace tresk::service {

CommandLine read_command_line(std::span<char*> arguments) {
    CommandLine line;
    std::string data;
    // Numbers are gathered as text and parsed after the loop, so that an unusable one can be
    // quoted in its message. The defaults take the same way.
    std::string port = std::to_string(line.port);
    std::string per_address = std::to_string(line.connections_per_address);
    const std::map<std::string, std::string*> options{
        {"--data", &data},
        {"--host", &line.host},
        {"--port", &port},
        {"--cert", &line.certificate_file},
        {"--key", &line.key_file},
        {"--site-url", &line.site_url},
        {"--sendmail", &line.sendmail},
        {"--per-address", &per_address},
    };
    std::vector<std::string> proxies;
    // Names and values come in pairs, so `--data --help` takes `--help` for the folder.
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string name = arguments[i];
        // Returns at once, so that neither a missing --data nor a mistake further on matters; an
        // unknown option before it still throws.
        if (name == "--help" || name == "-h") return {.help = true};
        if (name == "--version") return {.version = true};
        if (!options.contains(name) && name != "--trusted-proxy") {
            throw std::invalid_argument("unknown option " + name);
        }
        if (i + 1 == arguments.size()) throw std::invalid_argument(name + " needs a value");
        if (name == "--trusted-proxy") {
            proxies.emplace_back(arguments[i + 1]);
        } else {
            *options.at(name) = arguments[i + 1];
        }
    }
    for (const std::string& proxy : proxies) {
        const auto address = Address::parse(proxy);
        if (!address) throw std::invalid_argument("no such address: " + proxy);
        line.trusted_proxies.push_back(*address);
    }
    line.data = data;
    // Text that is no number becomes -1, which the range check below turns away; 0 passes and asks
    // for any free port.
    line.port = Common::parse_int(port).value_or(-1);
    if (data.empty()) throw std::invalid_argument("--data is missing");
    if (line.port < 0 || line.port > 65535) throw std::invalid_argument("no such port: " + port);
    // Here too -1 means unreadable, while 0 is valid and lifts the limit.
    const int most = Common::parse_int(per_address).value_or(-1);
    if (most < 0) throw std::invalid_argument("no such number: " + per_address);
    line.connections_per_address = most;
    // Requests must name the service, and an address of all interfaces is no name.
    if (line.site_url.empty() && (line.host == "0.0.0.0" || line.host == "::")) {
        throw std::invalid_argument("--host " + line.host + " needs --site-url");
    }
    // The two differ when just one of the files is given.
    if (line.certificate_file.empty() != line.key_file.empty()) {
        throw std::invalid_argument("--cert and --key go together");
    }
    // Passwords travel in the query. Behind a proxy, the proxy speaks TLS to the world.
    if (line.key_file.empty() && line.trusted_proxies.empty() && !is_loopback(line.host)) {
        throw std::invalid_argument("--host " + line.host +
                                    " needs --cert and --key, or --trusted-proxy");
    }
    // Ends the URL as `own_url` ends the listening address, so that the service gets the same form
    // from both.
    if (!line.site_url.empty() && !line.site_url.ends_with('/')) line.site_url += '/';
    return line;
}

// The defaults in this text are written out by hand and must be changed along with those in
// CommandLine and ServerOptions.
std::string_view usage() {
    return R"(Usage: tresk-service --data DIR [OPTION]...
Serves Tresk's accounts, online games and web pages until SIGTERM or SIGINT.

  --data DIR          folder of the database and the outbox; made if it is missing
  --host ADDRESS      where to listen (127.0.0.1)
  --port NUMBER       where to listen (8642); 0 takes any free port
  --cert FILE         PEM certificate chain; with --key, turns on TLS
  --key FILE          PEM private key
  --site-url URL      the address that users reach, for links (the listening address);
                      requests must name its host, or a loopback name on loopback
  --per-address N     connections at once from one network address, an IPv6 /64 counting
                      as one (500), with twice as many for a /56 and four times for a /48;
                      0: any number
  --trusted-proxy ADDRESS
                      a proxy in front, whose last X-Forwarded-For entry is the client's
                      address; repeatable. Its own connections count for nobody. Without it,
                      an address other than loopback needs --cert and --key
  --sendmail PROGRAM  sends mail with "PROGRAM -t -i" instead of leaving it in DIR/outbox
  --help              shows this text
  --version           shows the version

TRESK_SALT in the environment replaces the built-in salt. It must be the same as the app's.
)";
}

}  // namespace tresk::service
