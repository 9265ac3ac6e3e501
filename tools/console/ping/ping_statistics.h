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

    uint64_t Sent() const { return sent_; }
    uint64_t Received() const { return received_; }

    // The closing block, one string per line.
    std::vector<std::string> Summary(const std::string& address) const;

private:
    uint64_t sent_ = 0;
    uint64_t received_ = 0;
    uint64_t timed_ = 0;
    long long minimumMs_ = 0;
    long long maximumMs_ = 0;
    double totalMs_ = 0;
};

}  // namespace quorvane::tools
