/*
 * Starts the built probe tool as a child process with separate stdout and stderr. Given a ping
 * group range, the child first enters a new network namespace of its own, writes that range to the
 * namespace's ping_group_range file and brings loopback up. ProbeRequest builds the argv and
 * attaches that setup as a step run in the child before the tool starts. If setup fails, the child
 * exits with kNoPrivateNamespace instead of running the tool.
 */
#include "probe_process.h"

#include <algorithm>
#include <fcntl.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quorvane::testing {
namespace {

// In the child between fork and exec: system calls only.
bool EnterPrivateNamespace(const std::string& pingGroupRange)
{
    // Every step after this acts on the new namespace, so it has to come first.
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
    // Copies "lo" with its terminating zero, which ifr_name needs.
    std::copy_n("lo", 3, loopback.ifr_name);
    // Reads the current flags first, so setting IFF_UP keeps the flags loopback already has.
    bool up = ioctl(control, SIOCGIFFLAGS, &loopback) == 0;
    loopback.ifr_flags = static_cast<short>(loopback.ifr_flags | IFF_UP);
    up = up && ioctl(control, SIOCSIFFLAGS, &loopback) == 0;
    close(control);
    return up;
}

SpawnRequest ProbeRequest(const std::string& tool, const std::vector<std::string>& args,
                          const std::optional<std::string>& privatePingGroupRange)
{
    SpawnRequest request;
    request.argv = {tool};
    request.argv.insert(request.argv.end(), args.begin(), args.end());
    if (privatePingGroupRange)
        request.inChild = [range = *privatePingGroupRange] {
            // The capture holds a copy of the range, so the step does not depend on the caller's
            // optional once the request is returned.
            return EnterPrivateNamespace(range) ? 0 : ProbeProcess::kNoPrivateNamespace;
        };
    return request;
}

}  // namespace

ProbeProcess::ProbeProcess(const std::string& tool, const std::vector<std::string>& args,
                           const std::optional<std::string>& privatePingGroupRange)
    : ChildRun(ProbeRequest(tool, args, privatePingGroupRange))
{}

}  // namespace quorvane::testing
