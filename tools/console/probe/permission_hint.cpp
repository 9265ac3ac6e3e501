/*
 * Recognises from errno that the kernel refused an ICMP datagram socket, and explains on stderr
 * which kernel setting decides this and how to widen it. The setting's current value is read from
 * /proc and quoted when it can be read.
 */
#include "console/probe/permission_hint.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

namespace quorvane::tools {
namespace {

constexpr const char* kRangeFile = "/proc/sys/net/ipv4/ping_group_range";

std::string CurrentRange()
{
    std::ifstream file(kRangeFile);
    unsigned long long low = 0;
    unsigned long long high = 0;
    // If the file is missing or does not begin with two numbers, the range is empty and the
    // message leaves out the "(now ...)" part.
    if (!(file >> low >> high))
        return "";
    return std::to_string(low) + " " + std::to_string(high);
}

}  // namespace

bool IsSocketRefused(int error)
{
    return error == EACCES || error == EPERM;
}

void ExplainSocketRefused()
{
    // The effective group id is printed so the user can compare it with the range.
    const std::string range = CurrentRange();
    std::fprintf(stderr,
                 "probe: the system does not allow this user to send ICMP echo requests without privileges.\n"
                 "The kernel setting net.ipv4.ping_group_range%s%s%s must include a group of the user "
                 "(group id %u); it governs IPv6 as well.\n"
                 "To allow every group, run as root:\n"
                 "    sysctl -w net.ipv4.ping_group_range=\"0 2147483647\"\n"
                 "and to keep it after a restart, put net.ipv4.ping_group_range = 0 2147483647 in a file "
                 "under /etc/sysctl.d/.\n",
                 range.empty() ? "" : " (now \"", range.c_str(), range.empty() ? "" : "\")",
                 static_cast<unsigned>(getegid()));
}

}  // namespace quorvane::tools
