#pragma once
// The hops of our tracert's output, as the Trace page's box shows it.

#include <QString>

#include <optional>
#include <vector>

namespace quorvane::route {

struct TraceHop {
    int number = 0;
    QString address;  // IPv4 or IPv6 text; empty when no probe was answered
    QString name;  // of "name [address]"; empty for a bare address
    // Each probe's round trip in the order printed: "<1 ms" as 0, "*" (lost) as none.
    std::vector<std::optional<int>> timesMs;
};

// Hop lines in order: "  3    12 ms    <1 ms     *     name [192.0.2.1]",
// "  4     *        *        *     Request timed out.", a bare address when
// names are off. With several answering hosts the first one counts. Any other
// line (the banner, "Trace complete.", messages) is passed over; CR LF and LF
// line ends both read.
std::vector<TraceHop> ReadTraceHops(const QString& output);

}  // namespace quorvane::route
