#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvane::tools {

// Tally of the echoes whose outcome is known; an echo cut short by a stop is not counted.
class PingStatistics {
public:
    void AddReply(std::optional<double> roundTripMs);
    void AddLoss();

    uint64_t Sent() const { return sent; }
    uint64_t Received() const { return received; }

    // The closing block, one string per line.
    std::vector<std::string> Summary(const std::string& address) const;

private:
    uint64_t sent = 0;
    uint64_t received = 0;
    uint64_t timed = 0;
    long long minimumMs = 0;
    long long maximumMs = 0;
    double totalMs = 0;
};

}  // namespace quorvane::tools
