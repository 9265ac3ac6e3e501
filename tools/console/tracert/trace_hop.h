#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::tools {

// One hop line of the system traceroute: " 3  name (10.0.0.1)  1.234 ms  * 2.5 ms !H".
struct TraceHop {
    struct Probe {
        std::optional<double> roundTripMs;  // absent: no answer in time
        std::string note;  // "!H", "!N"... the answer was an error
    };
    struct Host {
        std::string name;  // empty when names are not looked up
        std::string address;
    };
    int number = 0;
    std::vector<Probe> probes;
    std::vector<Host> hosts;  // usually one; more when the probes were answered from several
};

// Nothing for a line that is not a hop (the banner, an error message).
std::optional<TraceHop> ParseTraceHop(std::string_view line);

std::string FormatTraceHop(const TraceHop& hop);

}  // namespace quorvane::tools
