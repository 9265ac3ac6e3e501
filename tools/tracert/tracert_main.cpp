// tracert: traces the route through the system traceroute and reports each hop
// in the familiar numbered form as it arrives.
#include "common/child_process.h"
#include "common/host_lookup.h"
#include "common/stop_signal.h"
#include "common/tool_options.h"
#include "tracert/trace_hop.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace quorvane::tools;

namespace {

// Fixed path of the system traceroute, which runs as the child process that does the tracing.
constexpr const char* kSystemTraceroute = "/usr/bin/traceroute";

constexpr const char* kUsage =
    "Usage: tracert [-d] [-h maximum_hops] [-w timeout] [-4 | -6] host\n"
    "\n"
    "Options (also written with '/'):\n"
    "    -d              Show addresses only, without looking up names.\n"
    "    -h maximum_hops Largest number of hops to search, 1 to 255 (default 30).\n"
    "    -w timeout      Time to wait for each reply, in milliseconds (default 4000).\n"
    "    -4              Use IPv4 only.\n"
    "    -6              Use IPv6 only.\n";

// -h and -w take numeric values, and their bounds here match the ranges in the usage text; the
// other options are bare flags.
const std::vector<OptionRule> kOptions = {
    {"d"},
    {"h", true, 1, 255},
    {"w", true, 1, 2147483000ULL},
    {"4"},
    {"6"},
};

// Prints the message, if there is one, and then the usage to stderr, and returns exit status 1; a
// missing host passes an empty message so only the usage appears.
int UsageError(const std::string& message)
{
    if (!message.empty())
        std::fprintf(stderr, "tracert: %s\n", message.c_str());
    std::fputs(kUsage, stderr);
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    // Line buffering makes each hop appear as soon as it is printed, even when stdout is a pipe or
    // file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const ParsedOptions options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc), kOptions);
    if (options.helpRequested) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!options.ok)
        return UsageError(options.error);
    if (options.operands.empty())
        return UsageError("");
    if (options.operands.size() > 1)
        return UsageError("Unexpected argument " + options.operands[1] + ".");
    if (options.flags.contains("4") && options.flags.contains("6"))
        return UsageError("Options -4 and -6 exclude each other.");

    const std::string& target = options.operands.front();
    const AddressFamily family = options.flags.contains("4")   ? AddressFamily::IPv4
                                 : options.flags.contains("6") ? AddressFamily::IPv6
                                                               : AddressFamily::Any;
    const auto host = ResolveHost(target, family);
    if (!host) {
        std::fprintf(stderr, "tracert: cannot resolve the host name %s.\n", target.c_str());
        return 1;
    }

    InstallStopHandlers();
    // The defaults of 30 hops and 4000 ms are the ones the usage text states.
    const uint64_t maximumHops = options.values.contains("h") ? options.values.at("h") : 30;
    const uint64_t timeoutMs = options.values.contains("w") ? options.values.at("w") : 4000;
    char seconds[32];
    // Converts the millisecond timeout into seconds with three decimals: 4000 gives "4.000" and 1
    // gives "0.001".
    std::snprintf(seconds, sizeof seconds, "%.3f", static_cast<double>(timeoutMs) / 1000.0);
    // The family flag follows the resolved address, not the option, so with neither -4 nor -6 the
    // child still matches the address it is given.
    std::vector<std::string> command = {kSystemTraceroute, host->isIPv6 ? "-6" : "-4"};
    if (options.flags.contains("d"))
        command.push_back("-n");
    // Asks for three probes per hop and passes the resolved address, not the name the user typed.
    for (const std::string& arg : {std::string("-m"), std::to_string(maximumHops), std::string("-w"),
                                   std::string(seconds), std::string("-q"), std::string("3"), host->address})
        command.push_back(arg);

    std::printf("\nTracing route to %s\nover a maximum of %llu hops:\n\n", DescribeTarget(target, *host).c_str(),
                static_cast<unsigned long long>(maximumHops));

    ChildProcess child;
    std::string error;
    if (!child.Start(command, error)) {
        std::printf("tracert: %s\n", error.c_str());
        return 1;
    }
    // Lines that parse as hops are reprinted in tracert form. Traceroute's own "traceroute to"
    // header is dropped because a header is already printed above. Any other non-empty line is
    // passed on with a tracert prefix.
    const bool finished = child.ReadLines([](std::string_view line) {
        if (const auto hop = ParseTraceHop(line))
            std::printf("%s\n", FormatTraceHop(*hop).c_str());
        else if (!line.empty() && !line.starts_with("traceroute to "))
            std::printf("tracert: %.*s\n", static_cast<int>(line.size()), line.data());
    });
    // The child is always waited for. An unfinished read or a nonzero exit ends with status 1 and
    // skips the completion line.
    const int status = child.Wait();
    if (!finished || status != 0)
        return 1;
    std::printf("\nTrace complete.\n");
    return 0;
}
