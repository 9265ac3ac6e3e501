// ipconfig: this machine's IP configuration, read from the kernel and the
// resolver configuration; "/all" adds the machine block and the link details.
#include "console/common/tool_options.h"
#include "console/ipconfig/dhcp_evidence.h"
#include "console/ipconfig/ip_report.h"
#include "console/ipconfig/kernel_inventory.h"
#include "console/ipconfig/resolver_config.h"

#include <climits>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace quorvane::tools;

namespace {

// The help text, printed to stdout when help is asked for and to stderr after every usage error.
constexpr const char* kUsage = "Usage: ipconfig [/all]\n"
                               "\n"
                               "Options (also written with '-'):\n"
                               "    /all   Show the full configuration: host, resolver, and for every interface\n"
                               "           its description, physical address, state, MTU and DHCP state.\n"
                               "Without an option: the addresses, masks and gateways of every interface.\n";

// Reads the first line of a kernel setting file. "0" means no, any other text means yes, and an
// unreadable or empty file gives unknown.
std::string OnOff(const std::string& path)
{
    std::ifstream file(path);
    std::string value;
    if (!std::getline(file, value))
        return "unknown";
    return value == "0" ? "no" : "yes";
}

MachineConfig ReadMachineConfig()
{
    MachineConfig config;
    // The buffer has one byte more than the name limit, and only size - 1 is passed to
    // gethostname, so the zeroed last byte always ends the string, even when the name is cut
    // short.
    char host[HOST_NAME_MAX + 1] = {};
    if (gethostname(host, sizeof host - 1) == 0)
        config.hostName = host;
    const ResolverConfig resolver = LoadResolverConfig("");
    config.domain = resolver.domain;
    // A host name with dots carries its domain; no lookup, which could hang on a dead resolver.
    const size_t dot = config.hostName.find('.');
    // The host name's domain is used only when the resolver gives none, e.g. host
    // "box.lan.example" gives the domain "lan.example".
    if (config.domain.empty() && dot != std::string::npos)
        config.domain = config.hostName.substr(dot + 1);
    config.searchList = resolver.searchList;
    config.dnsServers = resolver.nameServers;
    config.resolverSource = resolver.source;
    config.ipRouting =
        "IPv4 " + OnOff("/proc/sys/net/ipv4/ip_forward") + ", IPv6 " + OnOff("/proc/sys/net/ipv6/conf/all/forwarding");
    // After the kernel interfaces are read, each one gets DHCP and per-interface DNS evidence; the
    // root "" makes those reads use the live system's paths.
    config.interfaces = ReadKernelInterfaces();
    for (InterfaceInfo& info : config.interfaces)
        AddDhcpEvidence(info, "");
    return config;
}

}  // namespace

int main(int argc, char** argv)
{
    // Line buffering makes each report line appear at once, even when stdout is a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // The only rule is the flag "all", which can be written as /all or -all in any case.
    const ParsedOptions options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc), {{"all"}});
    if (options.helpRequested) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // Any operand is an error, and only the first operand is named in the message.
    if (!options.ok || !options.operands.empty()) {
        std::fprintf(stderr, "ipconfig: %s\n",
                     options.ok ? ("Unexpected argument " + options.operands.front() + ".").c_str()
                                : options.error.c_str());
        std::fputs(kUsage, stderr);
        return 1;
    }
    // Without /all the flags set stays empty, and the short report is printed.
    for (const std::string& line : FormatIpReport(ReadMachineConfig(), options.flags.contains("all")))
        std::printf("%s\n", line.c_str());
    return 0;
}
