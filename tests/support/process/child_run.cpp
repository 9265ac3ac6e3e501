/*
 * Starts a child process for a test with its standard output and standard error on two separate
 * pipes. ReadSome polls both pipes until a deadline and appends what arrives to out_ and err_. The
 * ReadUntil methods call it in a loop until a condition on stdout holds. Finish reads until both
 * pipes close, then collects the exit code. The destructor kills and collects a child that Finish
 * did not collect.
 */
#include "tests/support/process/child_run.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <signal.h>
#include <sstream>
#include <unistd.h>

namespace quorvane::test {

// If the second pipe fails, the first pipe's two ends are closed here, because they were never
// stored in members.
ChildRun::ChildRun(SpawnRequest request)
{
    OutputPipe out, err;
    if ((startError_ = OpenOutputPipe(out)) != 0)
        return;
    if ((startError_ = OpenOutputPipe(err)) != 0) {
        CloseFd(out.readFd);
        CloseFd(out.writeFd);
        return;
    }
    request.outputFd = out.writeFd;
    request.errorFd = err.writeFd;
    startError_ = Spawn(request, pid_);
    // The parent closes its write ends whether or not the spawn succeeded. Otherwise the read ends
    // would never reach end of file after the child exits.
    CloseFd(out.writeFd);
    CloseFd(err.writeFd);
    outFd_ = out.readFd;
    errFd_ = err.readFd;
    // If spawning failed, the read ends are closed and pid_ is reset, so the destructor and Finish
    // have no child to handle.
    if (startError_ != 0) {
        pid_ = -1;
        CloseFd(outFd_);
        CloseFd(errFd_);
    }
}

ChildRun::ChildRun(std::vector<std::string> argv)
    : ChildRun([&] {
          SpawnRequest request;
          request.argv = std::move(argv);
          return request;
      }())
{}

ChildRun::~ChildRun()
{
    if (pid_ > 0) {
        SignalChild(pid_, false, SIGKILL);
        WaitFor(pid_);
    }
    CloseFd(outFd_);
    CloseFd(errFd_);
}

void ChildRun::Signal(int signal)
{
    SignalChild(pid_, false, signal);
}

bool ChildRun::ReadSome(std::chrono::steady_clock::time_point deadline)
{
    if (outFd_ < 0 && errFd_ < 0)
        return false;
    pollfd pipes[2] = {{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}};
    // Rounds the time left up to whole milliseconds, so a deadline 0.3 ms away still waits 1 ms
    // instead of stopping early.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0)
        return false;
    const int ready = ::poll(pipes, 2, static_cast<int>(left.count()));
    // An interrupted poll returns true, so the caller loops and polls again with the time left.
    if (ready < 0)
        return errno == EINTR;
    if (ready == 0)
        return false;
    const struct {
        int& fd;
        std::string& text;
    } streams[] = {{outFd_, out_}, {errFd_, err_}};
    for (size_t i = 0; i < 2; ++i) {
        // A hang-up or error also leads to a read. That read returns 0 or fails, and the pipe is
        // then closed, which is how both pipes end.
        if (!(pipes[i].revents & (POLLIN | POLLHUP | POLLERR)))
            continue;
        char buffer[4096];
        const ssize_t got = ::read(streams[i].fd, buffer, sizeof buffer);
        if (got > 0)
            streams[i].text.append(buffer, static_cast<size_t>(got));
        else if (got == 0 || (errno != EAGAIN && errno != EINTR))
            CloseFd(streams[i].fd);
    }
    return true;
}

template <typename Seen>
bool ChildRun::ReadUntilSeen(Seen seen, std::chrono::milliseconds within)
{
    const auto deadline = std::chrono::steady_clock::now() + within;
    // When ReadSome stops, the condition is tested once more, because the last read may have
    // supplied the missing text.
    while (!seen())
        if (!ReadSome(deadline))
            return seen();
    return true;
}

bool ChildRun::ReadUntil(std::string_view text, int times, std::chrono::milliseconds within)
{
    return ReadUntilSeen(
        [&] {
            int found = 0;
            // The next search starts one character past the last match, so overlapping matches
            // count: "aaa" holds "aa" twice.
            for (size_t at = out_.find(text); at != std::string::npos; at = out_.find(text, at + 1))
                ++found;
            return found >= times;
        },
        within);
}

bool ChildRun::ReadUntilLines(std::string_view prefix, int count, std::chrono::milliseconds within)
{
    return ReadUntilSeen(
        [&] {
            const std::vector<std::string> lines = OutLines();
            return std::count_if(lines.begin(), lines.end(),
                                 [&](const std::string& l) { return l.starts_with(prefix); })
                >= count;
        },
        within);
}

std::optional<int> ChildRun::Finish(std::chrono::milliseconds within)
{
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (ReadSome(deadline))
        continue;
    // If a pipe is still open, the time ran out before the output ended. The child is left running
    // for the destructor to kill.
    if (pid_ <= 0 || outFd_ >= 0 || errFd_ >= 0)
        return std::nullopt;
    const int code = WaitFor(pid_);
    pid_ = -1;
    if (code < 0)
        return std::nullopt;
    return code;
}

std::vector<std::string> ChildRun::OutLines() const
{
    return Lines(out_);
}

// getline drops each '\n'. A final line with no line end is still kept, and an empty text gives no
// lines.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace quorvane::test
