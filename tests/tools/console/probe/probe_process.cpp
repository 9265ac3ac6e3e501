#include "probe_process.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <net/if.h>
#include <poll.h>
#include <sched.h>
#include <sstream>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quorvane::testing {
namespace {

// In the child between fork and exec: system calls only.
bool EnterPrivateNamespace(const std::string& pingGroupRange)
{
    if (unshare(CLONE_NEWNET) != 0)
        return false;
    // Opened after unshare, the file belongs to the new namespace.
    const int range = open("/proc/sys/net/ipv4/ping_group_range", O_WRONLY | O_CLOEXEC);
    if (range < 0)
        return false;
    const bool written =
        write(range, pingGroupRange.data(), pingGroupRange.size()) == static_cast<ssize_t>(pingGroupRange.size());
    close(range);
    const int control = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (!written || control < 0)
        return false;
    ifreq loopback{};
    std::copy_n("lo", 3, loopback.ifr_name);
    bool up = ioctl(control, SIOCGIFFLAGS, &loopback) == 0;
    loopback.ifr_flags = static_cast<short>(loopback.ifr_flags | IFF_UP);
    up = up && ioctl(control, SIOCSIFFLAGS, &loopback) == 0;
    close(control);
    return up;
}

}  // namespace

ProbeProcess::ProbeProcess(const std::string& tool, const std::vector<std::string>& args,
                           const std::optional<std::string>& privatePingGroupRange)
{
    int outPipe[2];
    int errPipe[2];
    if (pipe2(outPipe, O_CLOEXEC) != 0)
        return;
    if (pipe2(errPipe, O_CLOEXEC) != 0) {
        close(outPipe[0]);
        close(outPipe[1]);
        return;
    }
    std::vector<std::string> argv = {tool};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (std::string& arg : argv)
        pointers.push_back(arg.data());
    pointers.push_back(nullptr);

    pid_ = fork();
    if (pid_ == 0) {
        dup2(outPipe[1], STDOUT_FILENO);
        dup2(errPipe[1], STDERR_FILENO);
        const int nothing = open("/dev/null", O_RDONLY);
        dup2(nothing, STDIN_FILENO);
        if (privatePingGroupRange && !EnterPrivateNamespace(*privatePingGroupRange))
            _exit(kNoPrivateNamespace);
        execv(pointers[0], pointers.data());
        _exit(127);
    }
    close(outPipe[1]);
    close(errPipe[1]);
    outFd_ = outPipe[0];
    errFd_ = errPipe[0];
}

ProbeProcess::~ProbeProcess()
{
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    for (int fd : {outFd_, errFd_})
        if (fd >= 0)
            close(fd);
}

bool ProbeProcess::ReadSome(std::chrono::steady_clock::time_point deadline)
{
    pollfd pipes[2] = {{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}};
    if (outFd_ < 0 && errFd_ < 0)
        return false;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || poll(pipes, 2, static_cast<int>(left.count())) <= 0)
        return false;
    const struct {
        int& fd;
        std::string& text;
    } streams[] = {{outFd_, out_}, {errFd_, err_}};
    for (size_t i = 0; i < 2; ++i) {
        if (!(pipes[i].revents & (POLLIN | POLLHUP | POLLERR)))
            continue;
        char buffer[4096];
        const ssize_t got = read(streams[i].fd, buffer, sizeof buffer);
        if (got > 0) {
            streams[i].text.append(buffer, static_cast<size_t>(got));
        } else {
            close(streams[i].fd);
            streams[i].fd = -1;
        }
    }
    return true;
}

bool ProbeProcess::ReadUntilLines(std::string_view prefix, int count, std::chrono::milliseconds within)
{
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (true) {
        const auto lines = OutLines();
        if (std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(prefix); })
            >= count)
            return true;
        if (!ReadSome(deadline))
            return false;
    }
}

void ProbeProcess::Signal(int signal)
{
    if (pid_ > 0)
        kill(pid_, signal);
}

std::optional<int> ProbeProcess::Finish(std::chrono::milliseconds within)
{
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (ReadSome(deadline))
        continue;
    if (pid_ <= 0)
        return std::nullopt;
    if (outFd_ >= 0 || errFd_ >= 0)
        return std::nullopt;  // the destructor kills it
    int status = 0;
    if (waitpid(pid_, &status, 0) != pid_)
        return std::nullopt;
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::vector<std::string> ProbeProcess::OutLines() const
{
    std::vector<std::string> lines;
    std::istringstream in(out_);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace quorvane::testing
