#pragma once
// A program started for a test, its standard output and standard error read apart.

#include "platform/process/spawn.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace quorvane::test {

class ChildRun {
public:
    // The request's output descriptors are this object's pipes.
    explicit ChildRun(SpawnRequest request);
    explicit ChildRun(std::vector<std::string> argv);
    // Kills and collects a child still running.
    ~ChildRun();
    ChildRun(const ChildRun&) = delete;
    ChildRun& operator=(const ChildRun&) = delete;

    // 0, or why the child did not start.
    int StartError() const { return startError_; }
    pid_t Pid() const { return pid_; }
    void Signal(int signal);

    // Reads until stdout holds `text` `times` times; false when the output ended or the time ran out first.
    bool ReadUntil(std::string_view text, int times, std::chrono::milliseconds within);
    // Reads until stdout holds `count` lines starting with `prefix`; false as above.
    bool ReadUntilLines(std::string_view prefix, int count, std::chrono::milliseconds within);
    // Reads both pipes to their end and collects the child: its exit code, 128 + the signal that
    // ended it, or nothing when it outlived `within` (the destructor kills it then).
    std::optional<int> Finish(std::chrono::milliseconds within = std::chrono::seconds(60));

    const std::string& Out() const { return out_; }
    const std::string& Err() const { return err_; }
    std::vector<std::string> OutLines() const;

private:
    // False once both pipes ended or the deadline passed.
    bool ReadSome(std::chrono::steady_clock::time_point deadline);
    template <typename Seen>
    bool ReadUntilSeen(Seen seen, std::chrono::milliseconds within);

    pid_t pid_ = -1;
    int startError_ = 0;
    int outFd_ = -1;
    int errFd_ = -1;
    std::string out_;
    std::string err_;
};

// The lines of a text, without their line ends.
std::vector<std::string> Lines(const std::string& text);

}  // namespace quorvane::test
