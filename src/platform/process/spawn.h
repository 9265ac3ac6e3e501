#pragma once
// Starting a child and waiting for it, without Qt: the program, the console
// tools, the tests and the benchmarks all start their children here.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace quorvane {

// Both ends close on exec; our read end does not block, the child's write end does.
struct OutputPipe {
    int readFd = -1;
    int writeFd = -1;
};

// 0 or the error number; on failure nothing is left open.
int OpenOutputPipe(OutputPipe& pipe);

// Closes fd when open and marks it closed.
void CloseFd(int& fd);

struct SpawnRequest {
    // argv[0] is the program: a path, or a bare name looked up on the child's PATH.
    std::vector<std::string> argv;
    // "NAME=value" entries put over our own environment.
    std::vector<std::string> addedEnvironment;
    // Entries of our environment that start with one of these ("LC_", "LANG=") are left out.
    std::vector<std::string> removedEnvironment;
    // Put first on the child's PATH when not empty.
    std::string pathPrefix;
    // A group of its own, so that a signal to the group reaches the grandchildren too.
    bool ownProcessGroup = false;
    // Standard output, and standard error too unless errorFd is given; -1 keeps ours.
    int outputFd = -1;
    int errorFd = -1;
    // Runs in the child just before the exec, for what only the child may change (system calls
    // only: the child is a copy of a possibly threaded parent). A non-zero result is the
    // child's exit status instead of the exec. Setting it starts the child with fork.
    std::function<int()> inChild;
};

// Starts the request's program with standard input on /dev/null, no other descriptor of
// ours, every signal at its default and none blocked. 0 with pid set, or the error number.
int Spawn(const SpawnRequest& request, pid_t& pid);

// Spawn with standard output and standard error on a new OutputPipe, of which only the read end
// stays ours (readFd). 0, or the error number with pipeFailed telling which step failed; on
// failure nothing is left open.
int SpawnWithOutputPipe(SpawnRequest request, pid_t& pid, int& readFd, bool& pipeFailed);

// The environment a request gives its child: ours with the request's changes.
std::vector<std::string> ChildEnvironment(const SpawnRequest& request);

// An exit status as one number: the exit code, or 128 + the signal that ended the child.
int ExitCodeOf(int waitStatus);

// Never blocks: the child's exit code once it has exited (it is then collected), nothing
// while it runs. A pid that is not our child any more counts as exited with -1.
std::optional<int> TryWait(pid_t pid);

// Blocks until the child has exited and collects it: its exit code, or -1 when it is not ours.
int WaitFor(pid_t pid);

// Whether the child has exited, leaving it to be collected. Never blocks.
bool HasExited(pid_t pid);

// Sends sig to the child, or to its whole group.
void SignalChild(pid_t pid, bool group, int sig);

// SIGTERM, up to `grace` for the child to exit, then SIGKILL (to the group when `group`),
// and the child collected. Blocks for about `grace` at most, then for the kill to land.
void EndChild(pid_t pid, bool group, std::chrono::milliseconds grace);

}  // namespace quorvane
