/*
 * Tallies echo outcomes for the ping loop. Each AddReply or AddLoss counts one sent echo, and a
 * reply also counts one received and, when timed, updates the minimum, maximum and total. Summary
 * turns the counts into the closing lines. Minimum and maximum are floored whole milliseconds
 * while the total keeps fractions, so the average is floored only at the end.
 */
#include "console/ping/ping_statistics.h"

#include <algorithm>
#include <cmath>

namespace quorvane::tools {

void PingStatistics::AddReply(std::optional<double> roundTripMs)
{
    ++sent_;
    ++received_;
    // A reply without a time counts as received but leaves the time figures untouched.
    if (!roundTripMs)
        return;
    // Whole milliseconds, as the reply lines show them.
    const long long ms = static_cast<long long>(std::floor(*roundTripMs));
    // timed_ == 0 marks the first timed reply, so the initial 0 does not stick as the minimum.
    minimumMs_ = timed_ == 0 ? ms : std::min(minimumMs_, ms);
    maximumMs_ = timed_ == 0 ? ms : std::max(maximumMs_, ms);
    totalMs_ += *roundTripMs;
    ++timed_;
}

void PingStatistics::AddLoss()
{
    ++sent_;
}

std::vector<std::string> PingStatistics::Summary(const std::string& address) const
{
    const uint64_t lost = sent_ - received_;
    // The percentage is truncated: 1 lost of 3 gives 33. With nothing sent it is 0, which avoids
    // dividing by zero.
    const uint64_t lossPercent = sent_ == 0 ? 0 : lost * 100 / sent_;
    std::vector<std::string> lines = {
        "",
        "Ping statistics for " + address + ":",
        "    Packets: Sent = " + std::to_string(sent_) + ", Received = " + std::to_string(received_)
            + ", Lost = " + std::to_string(lost) + " (" + std::to_string(lossPercent) + "% loss),",
    };
    // The times block appears only when some reply carried a time. Example: 0.4, 1.7 and 2.2 ms
    // give minimum 0, maximum 2 and average floor(4.3 / 3) = 1.
    if (timed_ > 0) {
        const long long averageMs = static_cast<long long>(std::floor(totalMs_ / static_cast<double>(timed_)));
        lines.push_back("Approximate round trip times in milli-seconds:");
        lines.push_back("    Minimum = " + std::to_string(minimumMs_) + "ms, Maximum = " + std::to_string(maximumMs_)
                        + "ms, Average = " + std::to_string(averageMs) + "ms");
    }
    return lines;
}

}  // namespace quorvane::tools
