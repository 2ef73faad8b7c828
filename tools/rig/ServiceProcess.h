#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace tresk {

// How the program is started, for the faults of a machine.
struct ServiceLaunch {
    std::vector<std::string> through;  // a command that runs the program, as "unshare ..."
    bool without_pidfd_open = false;   // as on older kernels or under a system call filter
};

// The program tresk-service as a child process. Whoever uses it adds the program to its
// dependencies. It is killed with this object at the latest.
class ServiceProcess {
  public:
    // Returns once the program listens or has ended.
    explicit ServiceProcess(std::vector<std::string> arguments, const ServiceLaunch& launch = {});
    ~ServiceProcess();

    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;

    pid_t id() const { return id_; }
    int port() const { return port_; }  // 0: it never listened
    // Both output streams; complete after `stop`.
    const std::string& output() const { return output_; }

    // Sends the signal (0: none) and waits. Gives the exit code, or -1 if a signal ended it.
    int stop(int signal);

  private:
    bool read_output();

    pid_t id_ = 0;
    int port_ = 0;
    int pipe_ = -1;
    std::string output_;
};

}  // namespace tresk
