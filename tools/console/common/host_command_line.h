#pragma once

#include "console/common/host_lookup.h"
#include "console/common/tool_options.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvane::tools {

// A tool whose command line names one host and may pick -4 or -6.
struct HostCommandLine {
    std::optional<int> exitCode;  // set when the tool is done: help shown, usage error or unknown host
    ParsedOptions options;
    std::string target;  // the host as typed
    ResolvedHost host;
};

// Reads the options, answers help and usage errors (prefixed with `toolName`, followed by `usage`) and
// resolves the host; `unknownHost` says, in the tool's own words, that the host did not resolve.
HostCommandLine ReadHostCommandLine(int argc, char** argv, const std::vector<OptionRule>& rules, const char* toolName,
                                    const char* usage, void (*unknownHost)(const std::string& target));

// A wait in milliseconds as the seconds argument the system tools take.
std::string SecondsArgument(uint64_t milliseconds);

}  // namespace quorvane::tools
