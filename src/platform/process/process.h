#pragma once
// One console command run by the command interpreter, its standard output and
// standard error on one pipe that we read.

#include <QString>

#include <chrono>
#include <cstddef>
#include <sys/types.h>

namespace quorvane {

// $ComSpec when it is set and not empty, else /bin/sh.
QString CommandInterpreter();

class CommandProcess {
public:
    CommandProcess() = default;
    // Ends a child that is still ours as Terminate() does, so nothing outlives the object.
    ~CommandProcess();
    CommandProcess(const CommandProcess&) = delete;
    CommandProcess& operator=(const CommandProcess&) = delete;

    // Both ends close-on-exec; our read end non-blocking. Returns 0 or the error number.
    int CreatePipe();

    // Starts {interpreter, "-c", commandText} in a process group of its own, standard input
    // /dev/null, standard output and standard error on the pipe, no other descriptor, and
    // toolsDirectory (when not empty) first on PATH. Our write end is closed whether or not
    // the start succeeds, so the pipe ends once the child and its descendants have closed theirs.
    // Returns 0 or the error number.
    int Start(const QString& interpreter, const QString& commandText, const QString& toolsDirectory);

    int ReadFd() const { return readFd_; }
    pid_t Pid() const { return pid_; }

    // read(2) on our end: >0 bytes, 0 end of output, -1 with errno (EAGAIN while nothing waits).
    ptrdiff_t Read(char* buffer, size_t size);

    // Sends sig to the child's whole process group.
    void SignalGroup(int sig);

    // Once the output has ended: collects the child if it has exited, else leaves it to
    // ReapLater, and closes our read end. Never blocks.
    void Finish();

    // SIGTERM to the group, up to `grace` for the child to exit, then SIGKILL to the group,
    // and the child collected; closes our read end. Blocks for at most about `grace`.
    void Terminate(std::chrono::milliseconds grace);

private:
    void CloseReadEnd();

    int readFd_ = -1;
    int writeFd_ = -1;
    pid_t pid_ = -1;
};

}  // namespace quorvane
