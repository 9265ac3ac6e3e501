/*
 * Tallies ping echoes and prints the closing statistics block. AddReply counts an echo as both
 * sent and received; when it carries a round-trip time, it also updates the minimum and maximum in
 * whole milliseconds and adds to the running total. AddLoss counts only a sent echo. Summary works
 * out loss from these counters and adds the timing lines only once some reply has been timed.
 */
#include "ping/ping_statistics.h"

#include <algorithm>
#include <cmath>

namespace quorvane::tools {

void PingStatistics::AddReply(std::optional<double> roundTripMs)
{
    ++sent;
    ++received;
    if (!roundTripMs)
        return;
    // Whole milliseconds, as the reply lines show them.
    const long long ms = static_cast<long long>(std::floor(*roundTripMs));
    // The first timed reply seeds both extremes, so the zero defaults never count as a real time.
    minimumMs = timed == 0 ? ms : std::min(minimumMs, ms);
    maximumMs = timed == 0 ? ms : std::max(maximumMs, ms);
    // The total keeps fractions and is floored only once, at the average: replies of 1.6 and 1.6
    // ms give minimum 1 and average floor(1.6) = 1.
    totalMs += *roundTripMs;
    ++timed;
}

void PingStatistics::AddLoss()
{
    ++sent;
}

std::vector<std::string> PingStatistics::Summary(const std::string& address) const
{
    const uint64_t lost = sent - received;
    // Integer division truncates, so 1 lost of 3 shows 33%; with nothing sent the percent is 0
    // instead of dividing by zero.
    const uint64_t lossPercent = sent == 0 ? 0 : lost * 100 / sent;
    std::vector<std::string> lines = {
        "",
        "Ping statistics for " + address + ":",
        "    Packets: Sent = " + std::to_string(sent) + ", Received = " + std::to_string(received) +
            ", Lost = " + std::to_string(lost) + " (" + std::to_string(lossPercent) + "% loss),",
    };
    if (timed > 0) {
        const long long averageMs = static_cast<long long>(std::floor(totalMs / static_cast<double>(timed)));
        lines.push_back("Approximate round trip times in milli-seconds:");
        lines.push_back("    Minimum = " + std::to_string(minimumMs) + "ms, Maximum = " + std::to_string(maximumMs) +
                        "ms, Average = " + std::to_string(averageMs) + "ms");
    }
    return lines;
}

}  // namespace quorvane::tools
