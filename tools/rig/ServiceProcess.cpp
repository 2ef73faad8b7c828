/*
 * Starts the service as a child process and collects both its output streams through one pipe. The
 * constructor reads until a port is announced or the output ends; `stop` sends a signal, reads the
 * rest and reaps the child. `id_` is zero once the child is reaped, which is how the destructor
 * knows whether there is still something to kill.
 */
#include "rig/ServiceProcess.h"

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <stdexcept>

namespace tresk {
namespace {

// For this process and all that it starts, as a filter of the system calls would.
void refuse_pidfd_open() {
    // Loads the number of the system call. On a match the next statement answers ENOSYS; otherwise
    // the jump skips that one and the call is allowed.
    std::array<sock_filter, 4> filter{{
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_pidfd_open, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    }};
    const sock_fprog program{.len = filter.size(), .filter = filter.data()};
    // The first call has to succeed before the second, because an unprivileged process may install
    // a filter only after giving up new privileges.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
        _exit(126);
    }
}

}  // namespace

ServiceProcess::ServiceProcess(std::vector<std::string> arguments, const ServiceLaunch& launch) {
    // The program goes in front of its arguments first, then the command before the program, which
    // gives: command, program, arguments.
    arguments.insert(arguments.begin(), TRESK_SERVICE_PROGRAM);
    arguments.insert(arguments.begin(), launch.through.begin(), launch.through.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of `arguments`, which must not change from here until
    // `execvp`.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::array<int, 2> ends{};
    // Both ends close on exec, but the copies that `dup2` makes do not, so the program keeps just
    // its two output streams.
    id_ = pipe2(ends.data(), O_CLOEXEC) == 0 ? fork() : -1;
    if (id_ < 0) throw std::runtime_error("cannot start the service");
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // a crashed test leaves no service behind
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        if (launch.without_pidfd_open) refuse_pidfd_open();
        execvp(argv[0], argv.data());
        _exit(127);
    }
    // While the parent held a writing end itself, `read` would never report the end of the output.
    close(ends[1]);
    pipe_ = ends[0];
    while (!port_ && read_output()) {
        // Output may arrive in pieces, so the port is taken only from a finished line. From an
        // ending of ":8080/" the text "8080/" is cut, and `stoi` stops at the slash.
        if (output_.starts_with("Listening on ") && output_.ends_with("/\n")) {
            port_ = std::stoi(output_.substr(output_.rfind(':') + 1));
        }
    }
}

ServiceProcess::~ServiceProcess() {
    if (id_) stop(SIGKILL);
    close(pipe_);
}

int ServiceProcess::stop(int signal) {
    if (!id_) throw std::logic_error("the service has been stopped already");
    kill(id_, signal);
    // Reading to the end comes before `waitpid`, since a child that is blocked on a full pipe
    // could not exit.
    while (read_output()) {
    }
    int status = 0;
    waitpid(id_, &status, 0);
    id_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool ServiceProcess::read_output() {
    std::array<char, 4096> buffer;
    const auto count = read(pipe_, buffer.data(), buffer.size());
    if (count > 0) output_.append(buffer.data(), count);
    return count > 0;
}

}  // namespace tresk
