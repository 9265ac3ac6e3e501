// tracert: traces the route through the system traceroute and reports each hop
// in the familiar numbered form as it arrives.
#include "console/common/child_process.h"
#include "console/common/host_command_line.h"
#include "console/common/stop_signal.h"
#include "console/common/tool_options.h"
#include "console/tracert/trace_hop.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace quorvane::tools;

namespace {

constexpr const char* kSystemTraceroute = "/usr/bin/traceroute";

constexpr const char* kUsage = "Usage: tracert [-d] [-h maximum_hops] [-w timeout] [-4 | -6] host\n"
                               "\n"
                               "Options (also written with '/'):\n"
                               "    -d              Show addresses only, without looking up names.\n"
                               "    -h maximum_hops Largest number of hops to search, 1 to 255 (default 30).\n"
                               "    -w timeout      Time to wait for each reply, in milliseconds (default 4000).\n"
                               "    -4              Use IPv4 only.\n"
                               "    -6              Use IPv6 only.\n";

const std::vector<OptionRule> kOptions = {
    {"d"}, {"h", true, 1, 255}, {"w", true, 1, 2147483000ULL}, {"4"}, {"6"},
};

void UnknownHost(const std::string& target)
{
    std::fprintf(stderr, "tracert: cannot resolve the host name %s.\n", target.c_str());
}

}  // namespace

int main(int argc, char** argv)
{
    // Line buffering makes each hop appear as soon as it is printed, even through a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const HostCommandLine commandLine = ReadHostCommandLine(argc, argv, kOptions, "tracert", kUsage, UnknownHost);
    if (commandLine.exitCode)
        return *commandLine.exitCode;
    const ParsedOptions& options = commandLine.options;
    const ResolvedHost& host = commandLine.host;

    InstallStopHandlers();
    const uint64_t maximumHops = options.ValueOr("h", 30);
    const uint64_t timeoutMs = options.ValueOr("w", 4000);
    // A family flag is always passed, matching the address already resolved, so traceroute cannot
    // pick the other family.
    std::vector<std::string> command = {kSystemTraceroute, host.isIPv6 ? "-6" : "-4"};
    if (options.flags.contains("d"))
        command.push_back("-n");
    // With default options this adds "-m 30", a -w value converted from 4000 ms by SecondsArgument
    // (traceroute's -w takes seconds), "-q 3" for three probes per hop, and the resolved address
    // in place of the typed name.
    for (const std::string& arg : {std::string("-m"), std::to_string(maximumHops), std::string("-w"),
                                   SecondsArgument(timeoutMs), std::string("-q"), std::string("3"), host.address})
        command.push_back(arg);

    // The banner is printed before the child starts, so it appears even when starting fails.
    std::printf("\nTracing route to %s\nover a maximum of %llu hops:\n\n",
                DescribeTarget(commandLine.target, host).c_str(), static_cast<unsigned long long>(maximumHops));

    ChildProcess child;
    std::string error;
    if (!child.Start(command, error)) {
        // The start error goes to stdout along with the rows, not to stderr.
        std::printf("tracert: %s\n", error.c_str());
        return 1;
    }
    // Non-hop lines are echoed with a "tracert:" prefix, except empty ones and traceroute's own
    // "traceroute to" banner, which the banner above stands in for.
    const bool finished = child.ReadLines([](std::string_view line) {
        if (const auto hop = ParseTraceHop(line))
            std::printf("%s\n", FormatTraceHop(*hop).c_str());
        else if (!line.empty() && !line.starts_with("traceroute to "))
            std::printf("tracert: %.*s\n", static_cast<int>(line.size()), line.data());
    });
    const int status = child.Wait();
    // A read that did not finish or a non-zero exit status from traceroute ends with status 1 and
    // without the "Trace complete." line.
    if (!finished || status != 0)
        return 1;
    std::printf("\nTrace complete.\n");
    return 0;
}
