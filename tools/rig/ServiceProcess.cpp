#include "rig/ServiceProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>

namespace tresk {

ServiceProcess::ServiceProcess(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), TRESK_SERVICE_PROGRAM);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::array<int, 2> ends{};
    id_ = pipe2(ends.data(), O_CLOEXEC) == 0 ? fork() : -1;
    if (id_ < 0) throw std::runtime_error("cannot start the service");
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // a crashed test leaves no service behind
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(ends[1]);
    pipe_ = ends[0];
    while (!port_ && read_output()) {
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
