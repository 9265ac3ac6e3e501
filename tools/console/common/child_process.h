#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace quorvane::tools {

// A system tool run by absolute path with stdout and stderr on one pipe,
// stdin on /dev/null and the C locale (its numbers are then parsed reliably).
class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();  // ends and reaps a child still running

    bool Start(const std::vector<std::string>& argv, std::string& error);

    // Hands each complete line (without its line end) to onLine until the output
    // ends; false when a stop was requested first (the child is then signalled).
    bool ReadLines(const std::function<void(std::string_view)>& onLine);

    // Exit code, or 128 + signal number for a child ended by a signal.
    int Wait();

private:
    pid_t pid_ = -1;
    int outputFd_ = -1;
};

}  // namespace quorvane::tools
