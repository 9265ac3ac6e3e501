#pragma once

#include "route_watch/hop_statistics.h"
#include "route_watch/probe_line.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvane {

struct HopAddress {
    std::string address;
    std::string name;  // the latest one given; empty while none was
};

// One row of the route: the hop at one TTL.
struct HopRow {
    int ttl = 0;
    std::vector<HopAddress> addresses;  // every one that answered, first seen first
    std::string lastAddress;  // the latest answer's; empty while none came
    HopStatistics statistics;
};

// The route as the probe's events tell it, one row per TTL from 1. A hop that never answers
// keeps its row, so the hops after it still show.
class RouteStatistics {
public:
    // A header starts a new run: the rows of the old one go.
    void Add(const ProbeEvent& event);
    void Reset();

    const std::vector<HopRow>& Hops() const { return hops_; }
    const std::optional<ProbeHeader>& Header() const { return header_; }
    // The TTL at which the target last answered; rows end there.
    std::optional<int> TargetTtl() const { return targetTtl_; }
    uint64_t CompletedRounds() const { return completedRounds_; }

private:
    HopRow& Row(int ttl);
    void AddReply(const ProbeReply& reply);
    void AddReached(int ttl);

    std::optional<ProbeHeader> header_;
    std::vector<HopRow> hops_;
    std::optional<int> targetTtl_;
    uint64_t completedRounds_ = 0;
};

}  // namespace quorvane
