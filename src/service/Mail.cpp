#include "service/Mail.h"

#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <ctime>
#include <fstream>
#include <optional>
#include <system_error>

namespace tresk::service {
namespace {

[[noreturn]] void fail(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

constexpr std::string_view kMailSuffix = ".eml";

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
        if (pwrite(descriptor_, text.data(), text.size(), 0) != std::ssize(text)) {
            fail(errno, "cannot write a mail");
        }
    }

  private:
    int descriptor_;
};

pid_t start_sendmail(const std::string& program, int input) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, input, STDIN_FILENO);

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
    if (error != 0) fail(error, "cannot start " + program);
    return child;
}

// The status of the child, or nothing when it had to be ended: at the limit or at `stop`, it and
// its group are killed. Until it is reaped its id stays its own, so the kill hits nobody else.
std::optional<int> wait_for(pid_t child, const std::stop_token& stop,
                            std::chrono::milliseconds limit) {
    bool ended = false;
    // glibc 2.36 declares pidfd_open without C linkage.
    if (const int descriptor = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
        descriptor >= 0) {
        const std::stop_callback end(stop, [child] { kill(-child, SIGKILL); });
        pollfd exit{.fd = descriptor, .events = POLLIN, .revents = 0};
        ended = poll(&exit, 1, static_cast<int>(limit.count())) == 1;
        close(descriptor);
    }
    if (!ended) kill(-child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    return ended ? std::optional(status) : std::nullopt;
}

}  // namespace

Mailer sendmail_mailer(std::string program, std::stop_token stop, std::chrono::milliseconds limit) {
    return [program = std::move(program), stop = std::move(stop), limit](const Mail& mail) {
        const MailFile input(memfd_create("mail", MFD_CLOEXEC));
        input.write(mail);
        const std::optional<int> status =
            wait_for(start_sendmail(program, input.descriptor()), stop, limit);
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
        MailFile(mkstemps(path.data(), kMailSuffix.size())).write(mail);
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
