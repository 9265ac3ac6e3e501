#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace quorvane::testing {

// The built probe tool, its stdout and stderr read apart. It runs in this network namespace,
// or, given a ping group range, in a private one of its own with loopback up and that range set:
// nothing outside the child changes.
class ProbeProcess {
public:
    // The exit status when the child could not make its private namespace.
    static constexpr int kNoPrivateNamespace = 125;

    ProbeProcess(const std::string& tool, const std::vector<std::string>& args,
                 const std::optional<std::string>& privatePingGroupRange);
    ~ProbeProcess();
    ProbeProcess(const ProbeProcess&) = delete;
    ProbeProcess& operator=(const ProbeProcess&) = delete;

    // Reads until stdout holds `count` lines starting with `prefix`; false when the output
    // ended or the time ran out first.
    bool ReadUntilLines(std::string_view prefix, int count, std::chrono::milliseconds within);
    void Signal(int signal);
    // Reads both pipes to their end and reaps the child: its exit status, 128 + the signal that
    // ended it, or nothing when it outlived `within` (it is killed then).
    std::optional<int> Finish(std::chrono::milliseconds within);

    const std::string& Out() const { return out_; }
    const std::string& Err() const { return err_; }
    std::vector<std::string> OutLines() const;

private:
    // False once both pipes ended or the deadline passed.
    bool ReadSome(std::chrono::steady_clock::time_point deadline);

    pid_t pid_ = -1;
    int outFd_ = -1;
    int errFd_ = -1;
    std::string out_;
    std::string err_;
};

}  // namespace quorvane::testing
