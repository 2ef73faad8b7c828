/*
 * Turns the command line into a running service and waits for a signal to end it. `run` maps the
 * outcome to an exit status, while `serve` prepares the process, builds the parts and sleeps in
 * `sigwait` until SIGTERM or SIGINT. The parts are locals that use earlier ones, so the order of
 * their declarations decides which outlives which.
 */
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "platform/Settings.h"
#include "platform/Version.h"
#include "service/http/MailQueue.h"
#include "service/http/Server.h"
#include "service/main/CommandLine.h"

namespace tresk::service {
namespace {

void complain(const std::string& line) {
    // Joined into one string first, since several threads may log through here and separate pieces
    // could mix.
    std::cerr << "tresk-service: " + line + "\n";
}

std::string read_file(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::optional<Tls> read_tls(const CommandLine& line) {
    if (line.key_file.empty()) return std::nullopt;
    return Tls{read_file(line.certificate_file), read_file(line.key_file)};
}

std::string own_url(const CommandLine& line, int port) {
    // Of the possible hosts only an IPv6 address has a colon; brackets keep it apart from the
    // port, as in [::]:8642.
    const bool ipv6 = line.host.find(':') != std::string::npos;
    return (line.key_file.empty() ? "http://" : "https://") +
           (ipv6 ? "[" + line.host + "]" : line.host) + ":" + std::to_string(port) + "/";
}

// Must come before the first thread, so that all of them leave these signals to `sigwait`.
sigset_t block_stop_signals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void serve(const CommandLine& line) {
    const sigset_t stop_signals = block_stop_signals();
    // Writing to a closed socket or pipe then fails with an error instead of killing the process.
    std::signal(SIGPIPE, SIG_IGN);
    raise_socket_limit();
    // Comes before anything is created, so that new files and folders are closed to group and
    // others.
    umask(S_IRWXG | S_IRWXO);

    const std::optional<Tls> tls = read_tls(line);
    Listener listener(line.host, line.port);
    // The port is asked of the listener, since 0 on the command line leaves the choice to the
    // system.
    const std::string url = own_url(line, listener.port());
    std::filesystem::create_directories(line.data);
    SecureRandom random;
    const std::filesystem::path outbox = line.data / "outbox";
    const bool mails_wait = line.sendmail.empty();
    std::stop_source shutdown;
    // A reset is answered once its mail waits; the program takes the mails at its own pace.
    std::optional<MailQueue> mail_queue;
    if (!mails_wait) {
        mail_queue.emplace(sendmail_mailer(line.sendmail, complain, shutdown.get_token()),
                           complain);
    }
    const std::string site_url = line.site_url.empty() ? url : line.site_url;
    Service service({.salt = load_settings(std::getenv).salt,
                     .site_url = site_url,
                     .database = line.data / "tresk.db",
                     .now = system_clock(),
                     .send_mail = mails_wait ? outbox_mailer(outbox) : mail_queue->mailer(),
                     .recall_mail = mails_wait ? outbox_recall(outbox) : mail_queue->recall()},
                    random);
    // Declared last and so destroyed first, which ends the workers and ticks that use `service`;
    // that in turn holds functions of `mail_queue`, which goes after it.
    const Server server(service, listener,
                        {.tls = tls,
                         .site_url = site_url,
                         .connections_per_address = line.connections_per_address,
                         .trusted_proxies = line.trusted_proxies},
                        complain);
    std::cout << "Listening on " << url << std::endl;

    int signal = 0;
    sigwait(&stop_signals, &signal);
    shutdown.request_stop();  // before the server waits for its workers
}

int run(std::span<char*> arguments) {
    try {
        const CommandLine line = read_command_line(arguments);
        if (line.help || line.version) {
            std::cout << (line.help ? usage() : version_line());
        } else {
            serve(line);
        }
        return EXIT_SUCCESS;
    } catch (const std::invalid_argument& error) {
        complain(error.what() + std::string(" (see --help)"));
        // Tells bad arguments apart from other failures; a std::invalid_argument thrown within
        // `serve` ends up here too.
        return 2;
    } catch (const std::exception& error) {
        complain(error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace
}  // namespace tresk::service

int main(int argc, char** argv) {
    return tresk::service::run({argv + 1, argv + argc});
}
