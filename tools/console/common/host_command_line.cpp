/*
 * Turns argv into a HostCommandLine for tools that take exactly one host operand. It parses the
 * options with the given rules and settles help and usage errors first. It then resolves the host
 * in the family chosen by -4 or -6. A set exitCode tells the caller to exit with that code;
 * otherwise target and host are filled in. SecondsArgument formats a millisecond wait for a child
 * tool's command line.
 */
#include "console/common/host_command_line.h"

#include <cstdio>

namespace quorvane::tools {

namespace {

// Prints the message, when there is one, prefixed with the tool name, then prints the usage text,
// all on stderr. It always returns 1 as the exit code.
int UsageError(const char* toolName, const char* usage, const std::string& message)
{
    if (!message.empty())
        std::fprintf(stderr, "%s: %s\n", toolName, message.c_str());
    std::fputs(usage, stderr);
    return 1;
}

}  // namespace

HostCommandLine ReadHostCommandLine(int argc, char** argv, const std::vector<OptionRule>& rules, const char* toolName,
                                    const char* usage, void (*unknownHost)(const std::string& target))
{
    HostCommandLine line;
    // argv[0] is skipped, and options refers into line, so the checks below read the options that
    // are returned.
    const ParsedOptions& options = line.options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc), rules);
    if (options.helpRequested) {
        std::fputs(usage, stdout);
        line.exitCode = 0;
    } else if (!options.ok) {
        line.exitCode = UsageError(toolName, usage, options.error);
    } else if (options.operands.empty()) {
        // When no host is given, only the usage text is printed, with no message line.
        line.exitCode = UsageError(toolName, usage, "");
    } else if (options.operands.size() > 1) {
        line.exitCode = UsageError(toolName, usage, "Unexpected argument " + options.operands[1] + ".");
    } else if (options.flags.contains("4") && options.flags.contains("6")) {
        line.exitCode = UsageError(toolName, usage, "Options -4 and -6 exclude each other.");
    }
    // Help sets the value 0, which still counts as set, so the tool ends without resolving the
    // host.
    if (line.exitCode)
        return line;

    line.target = options.operands.front();
    const AddressFamily family = options.flags.contains("4") ? AddressFamily::IPv4
        : options.flags.contains("6")                        ? AddressFamily::IPv6
                                                             : AddressFamily::Any;
    const auto host = ResolveHost(line.target, family);
    if (!host) {
        unknownHost(line.target);
        line.exitCode = 1;
        return line;
    }
    line.host = *host;
    return line;
}

std::string SecondsArgument(uint64_t milliseconds)
{
    char seconds[32];
    // Three decimals are printed, e.g. 1500 gives "1.500" and 250 gives "0.250".
    std::snprintf(seconds, sizeof seconds, "%.3f", static_cast<double>(milliseconds) / 1000.0);
    return seconds;
}

}  // namespace quorvane::tools
