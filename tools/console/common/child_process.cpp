/*
 * Runs a system tool as a child process whose output arrives on one pipe, and ties that child to
 * the stop handling. Start spawns it with a C-locale environment and registers its pid so a stop
 * signal is passed on to it. ReadLines splits the pipe's bytes into lines while it watches for a
 * stop. Wait reaps the child and clears the forwarding, then resets pid_ to -1, so the destructor
 * kills and reaps only a child that nobody waited for.
 */
#include "console/common/child_process.h"

#include "console/common/stop_signal.h"
#include "platform/process/spawn.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

namespace quorvane::tools {

ChildProcess::~ChildProcess()
{
    if (pid_ > 0) {
        // SIGKILL cannot be caught or ignored, so the child ends and the Wait that follows can
        // reap it.
        SignalChild(pid_, false, SIGKILL);
        Wait();
    }
    CloseFd(outputFd_);
}

bool ChildProcess::Start(const std::vector<std::string>& argv, std::string& error)
{
    SpawnRequest request;
    request.argv = argv;
    // The C locale, so that the numbers we parse look the same everywhere.
    request.removedEnvironment = {"LC_", "LANG=", "LANGUAGE="};
    request.addedEnvironment = {"LC_ALL=C"};
    bool pipeFailed = false;
    // A nonzero result is an errno value, and pipeFailed picks the message, e.g. "cannot run
    // <argv[0]>: " followed by the strerror text.
    if (const int failed = SpawnWithOutputPipe(std::move(request), pid_, outputFd_, pipeFailed)) {
        // Resetting pid_ makes Wait and the destructor treat the object as having no child.
        pid_ = -1;
        error = pipeFailed ? std::string("cannot create a pipe: ")
                           : "cannot run " + (argv.empty() ? std::string() : argv[0]) + ": ";
        error += std::strerror(failed);
        return false;
    }
    // From here on, a SIGINT or SIGTERM that reaches the tool is sent again to the child by the
    // handler.
    ForwardStopTo(pid_);
    // A stop that came before the child existed was not passed on.
    if (StopRequested())
        SignalChild(pid_, false, StopSignal());
    return true;
}

bool ChildProcess::ReadLines(const std::function<void(std::string_view)>& onLine)
{
    std::string pending;
    char buffer[4096];
    for (;;) {
        if (StopRequested()) {
            SignalChild(pid_, false, StopSignal());
            return false;
        }
        // Polling the stop wake pipe as well lets a stop end the blocking poll without waiting for
        // the child's next output. When that pipe could not be created, only the output descriptor
        // is polled.
        pollfd fds[2] = {{outputFd_, POLLIN, 0}, {StopWakeFd(), POLLIN, 0}};
        if (poll(fds, fds[1].fd >= 0 ? 2 : 1, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        // When only the wake pipe is ready, the loop goes back to the StopRequested check at the
        // top.
        if (!(fds[0].revents & (POLLIN | POLLHUP | POLLERR)))
            continue;
        const ssize_t count = read(outputFd_, buffer, sizeof buffer);
        if (count < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        // A count of zero is end of file, meaning the child has closed its output.
        if (count <= 0)
            break;
        pending.append(buffer, static_cast<size_t>(count));
        size_t start = 0;
        // Each complete line is passed on without its newline, and start moves past each newline.
        // For example, "a\nb\nc" calls onLine("a") and onLine("b") and leaves "c" in pending.
        for (size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1)
            onLine(std::string_view(pending).substr(start, end - start));
        pending.erase(0, start);
    }
    // A last line with no trailing newline is still delivered.
    if (!pending.empty())
        onLine(pending);
    return true;
}

int ChildProcess::Wait()
{
    if (pid_ <= 0)
        return -1;
    const int code = WaitFor(pid_);
    // Forwarding ends once the child is reaped, so a later signal is not sent to a pid that may
    // have been reused.
    ForwardStopTo(0);
    pid_ = -1;
    return code;
}

}  // namespace quorvane::tools
