/*
 * Records SIGINT and SIGTERM in globals the handler may touch, instead of ending the process. The
 * handler stores the signal and sends it again to the child named by ForwardStopTo. It also writes
 * a byte to a non-blocking pipe whose read end StopWakeFd hands to the poll loops. Until
 * InstallStopHandlers runs, the wake descriptor is -1 and no stop is ever recorded.
 */
#include "console/common/stop_signal.h"

#include <atomic>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

namespace quorvane::tools {
namespace {

volatile sig_atomic_t stopSignal = 0;
std::atomic<pid_t> forwardPid{0};
int wakePipe[2] = {-1, -1};

void OnStop(int sig)
{
    // errno is restored because write can change it, and the interrupted code must see the value
    // it had.
    const int savedErrno = errno;
    stopSignal = sig;
    const pid_t child = forwardPid.load();
    if (child > 0)
        kill(child, sig);
    if (wakePipe[1] >= 0) {
        // The byte is never read back, so the pipe stays readable. If the pipe is full, the
        // non-blocking write fails and the failure is ignored.
        const char byte = 1;
        [[maybe_unused]] ssize_t ignored = write(wakePipe[1], &byte, 1);
    }
    errno = savedErrno;
}

}  // namespace

void InstallStopHandlers()
{
    static_assert(std::atomic<pid_t>::is_always_lock_free, "read from a signal handler");
    // The pipe is created once. If creation fails, both ends stay -1 and the pollers poll without
    // it.
    if (wakePipe[0] < 0 && pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
        wakePipe[0] = wakePipe[1] = -1;
    struct sigaction action {};
    action.sa_handler = OnStop;
    // sa_flags stays zero, so there is no SA_RESTART, and blocking calls interrupted by a stop
    // return EINTR.
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool StopRequested()
{
    return stopSignal != 0;
}

int StopSignal()
{
    return stopSignal;
}

int StopWakeFd()
{
    return wakePipe[0];
}

void ForwardStopTo(pid_t pid)
{
    forwardPid.store(pid);
}

bool SleepUnlessStopped(int milliseconds)
{
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    while (!StopRequested()) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        // Elapsed whole milliseconds are measured on the monotonic clock, so a change to the wall
        // clock does not shorten or stretch the sleep.
        const long elapsed = (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000;
        if (elapsed >= milliseconds)
            return true;
        pollfd wake{StopWakeFd(), POLLIN, 0};
        // With no wake pipe, a poll on zero descriptors is simply a timed sleep, and a stop shows
        // up only when a signal ends that sleep early.
        poll(&wake, wake.fd >= 0 ? 1 : 0, static_cast<int>(milliseconds - elapsed));
    }
    return false;
}

}  // namespace quorvane::tools
