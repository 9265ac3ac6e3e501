// The trace tool's reader of the system traceroute's hop lines.

#include "console/tracert/trace_hop.h"
#include "fuzz_check.h"

#include <cmath>

using namespace quorvane::tools;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const auto hop = ParseTraceHop(line);
    if (!hop)
        return 0;
    FUZZ_CHECK(hop->number >= 0 && hop->number <= 999);
    FUZZ_CHECK(!hop->probes.empty());
    for (const TraceHop::Probe& probe : hop->probes)
        FUZZ_CHECK(!probe.roundTripMs || (*probe.roundTripMs >= 0 && !std::isnan(*probe.roundTripMs)));
    const std::string ours = FormatTraceHop(*hop);
    FUZZ_CHECK(ours.find('\n') == std::string::npos || line.find('\n') != std::string_view::npos);
    // Our line is itself a line of the same shape: reading it gives the hop number again.
    const auto again = ParseTraceHop(ours);
    FUZZ_CHECK(!again || again->number == hop->number);
    return 0;
}
