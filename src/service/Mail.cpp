#include "service/Mail.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <ctime>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>

namespace tresk::service {
namespace {

using SteadyClock = std::chrono::steady_clock;

[[noreturn]] void fail(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

constexpr std::string_view kMailSuffix = ".eml";
// Of each output of the mail program, for the log.
constexpr std::size_t kOutputKept = 4096;
constexpr std::string_view kHidden = "(the password)";
// How often the program's end is looked for where the kernel cannot tell it.
constexpr std::chrono::milliseconds kEndCheck{20};

std::string head(const Mail& mail) {
    return "To: " + mail.to + "\n";
}

class MailFile {
  public:
    explicit MailFile(int descriptor) : descriptor_(descriptor) {
        if (descriptor_ < 0) fail(errno, "cannot create a mail");
    }
    ~MailFile() { close(descriptor_); }

    MailFile(const MailFile&) = delete;
    MailFile& operator=(const MailFile&) = delete;

    int descriptor() const { return descriptor_; }

    // Leaves the read position at the start.
    void write(const Mail& mail) const {
        const std::string text = head(mail) + "Subject: " + mail.subject +
                                 "\nContent-Type: text/plain; charset=utf-8\n\n" + mail.body;
        const auto written = pwrite(descriptor_, text.data(), text.size(), 0);
        // A full disk may take part of it and only then say so.
        if (written != std::ssize(text)) fail(written < 0 ? errno : ENOSPC, "cannot write a mail");
    }

  private:
    int descriptor_;
};

// One output of the mail program. All of it is read, so that the program never waits for us, but
// only the start is kept.
class Output {
  public:
    Output() {
        if (pipe2(ends_.data(), O_CLOEXEC) != 0) fail(errno, "cannot make a pipe");
        fcntl(ends_[0], F_SETFL, O_NONBLOCK);  // the program's end stays as programs expect
    }
    ~Output() {
        close(ends_[0]);
        close_writing_end();
    }

    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    int writing_end() const { return ends_[1]; }
    void close_writing_end() { close(std::exchange(ends_[1], -1)); }
    // Nothing to watch once the program and all that it started have closed it.
    pollfd watch() const { return {.fd = open_ ? ends_[0] : -1, .events = POLLIN, .revents = 0}; }

    void read_available() {
        std::array<char, 65536> buffer;
        while (open_) {
            const auto count = read(ends_[0], buffer.data(), buffer.size());
            if (count < 0) return;  // nothing more for now, or a broken pipe
            open_ = count > 0;
            const auto kept = std::min<std::size_t>(count, kOutputKept - kept_.size());
            kept_.append(buffer.data(), kept);
            left_out_ += count - kept;
        }
    }

    // Empty when the program printed nothing. A program that echoes its mail must not put the
    // mailed password into the log, not even the start of it where the kept part ends.
    std::string said(std::string_view secret) const {
        std::string said = kept_;
        if (!secret.empty()) {
            for (auto at = said.find(secret); at != said.npos; at = said.find(secret, at)) {
                said.replace(at, secret.size(), kHidden);
            }
            for (std::size_t part = std::min(secret.size() - 1, said.size());
                 left_out_ > 0 && part > 0; --part) {
                if (!said.ends_with(secret.substr(0, part))) continue;
                said.resize(said.size() - part);
                break;
            }
        }
        if (left_out_ == 0) return said;
        return said + "... (" + std::to_string(left_out_) + " more bytes)";
    }

  private:
    std::array<int, 2> ends_{-1, -1};
    bool open_ = true;
    std::string kept_;
    std::size_t left_out_ = 0;
};

struct Outputs {
    Output out;
    Output err;
};

pid_t start_sendmail(const std::string& program, int input, Outputs& outputs) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, outputs.out.writing_end(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&files, outputs.err.writing_end(), STDERR_FILENO);

    // The service blocks its stop signals; the child must not inherit that.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &none);
    // A group of its own, so that what the program starts ends with it.
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);

    const std::array<const char*, 4> arguments{program.c_str(), "-t", "-i", nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &files, &attributes,
                                   const_cast<char* const*>(arguments.data()), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    outputs.out.close_writing_end();
    outputs.err.close_writing_end();
    if (error != 0) fail(error, "cannot start " + program);
    return child;
}

// Whether the child has ended. It is left to be reaped, so that its id stays its own.
bool has_ended(pid_t child) {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == child;
}

// Whether the child ended by itself, reading its outputs meanwhile. At the limit or at `stop`, it
// and its group are killed. Until it is reaped its id stays its own, so the kill hits nobody else.
bool watch(pid_t child, Outputs& outputs, const std::stop_token& stop,
           std::chrono::milliseconds limit) {
    // Older kernels and some system call filters refuse it; then the end is looked for often.
    // glibc 2.36 declares pidfd_open without C linkage.
    const int ending = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    const std::stop_callback end(stop, [child] { kill(-child, SIGKILL); });
    const SteadyClock::time_point deadline = SteadyClock::now() + limit;
    bool ended = false;
    while (!(ended = has_ended(child)) && !stop.stop_requested()) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now());
        if (left.count() <= 0) break;
        std::array<pollfd, 3> watched{outputs.out.watch(),
                                      outputs.err.watch(),
                                      {.fd = ending, .events = POLLIN, .revents = 0}};
        poll(watched.data(), watched.size(),
             static_cast<int>((ending < 0 ? std::min(left, kEndCheck) : left).count()));
        outputs.out.read_available();
        outputs.err.read_available();
    }
    if (ending >= 0) close(ending);
    if (!ended) kill(-child, SIGKILL);
    outputs.out.read_available();
    outputs.err.read_available();
    return ended;
}

// The status of the child, or nothing when it had to be ended.
std::optional<int> wait_for(pid_t child, Outputs& outputs, const std::stop_token& stop,
                            std::chrono::milliseconds limit) {
    const bool ended = watch(child, outputs, stop, limit);
    int status = 0;
    waitpid(child, &status, 0);
    return ended ? std::optional(status) : std::nullopt;
}

void log_outputs(const MailLog& log, const std::string& program, const Outputs& outputs,
                 const Mail& mail) {
    for (const auto& [name, output] :
         {std::pair{"stdout", &outputs.out}, {"stderr", &outputs.err}}) {
        if (const std::string said = output->said(mail.secret); !said.empty()) {
            log(program + " printed on " + name + ": " + said);
        }
    }
}

}  // namespace

Mailer sendmail_mailer(std::string program, MailLog log, std::stop_token stop,
                       std::chrono::milliseconds limit) {
    return [program = std::move(program), log = std::move(log), stop = std::move(stop),
            limit](const Mail& mail) {
        // The mails that still wait at a stop would each start a program only to end it.
        if (stop.stop_requested()) throw std::runtime_error("the service stopped first");
        const MailFile input(memfd_create("mail", MFD_CLOEXEC));
        input.write(mail);
        Outputs outputs;
        const std::optional<int> status =
            wait_for(start_sendmail(program, input.descriptor(), outputs), outputs, stop, limit);
        log_outputs(log, program, outputs, mail);
        if (!status) throw std::runtime_error(program + " did not take a mail in time");
        if (*status != 0) throw std::runtime_error(program + " did not accept a mail");
    };
}

Mailer outbox_mailer(std::filesystem::path folder) {
    return [folder = std::move(folder)](const Mail& mail) {
        std::filesystem::create_directories(folder);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        std::string path = folder / (std::to_string(std::time(nullptr)) + "-XXXXXX");
        path += kMailSuffix;
        const MailFile file(mkstemps(path.data(), kMailSuffix.size()));
        try {
            file.write(mail);
        } catch (const std::system_error&) {
            std::filesystem::remove(path);  // half a mail is no mail
            throw;
        }
    };
}

MailRecall outbox_recall(std::filesystem::path folder) {
    return [folder = std::move(folder)](const std::string& to) {
        if (!std::filesystem::exists(folder)) return;
        const std::string wanted = head({.to = to});
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != kMailSuffix) continue;
            std::string first(wanted.size(), '\0');
            std::ifstream(entry.path()).read(first.data(), std::ssize(first));
            if (first == wanted) std::filesystem::remove(entry.path());
        }
    };
}

}  // namespace tresk::service
