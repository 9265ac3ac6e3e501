#pragma once

#include "route_watch/probe_line.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorvane::tools {

// What became of the probe sent with one TTL.
struct HopAnswer {
    enum class Kind { Waiting, NotSent, TimeExceeded, Unreachable, EchoReply };
    Kind kind = Kind::Waiting;
    std::string from;
    uint64_t rttUs = 0;
    std::string name;
};

// Which TTLs a round probes and what it reports. Where the route ended is remembered, so the
// next round sends nothing past it. A router answering there (the route grew) has the next round
// sweep in full again; so do kMissesBeforeSweep rounds in a row without an answer there (the
// target went quiet, or a silent hop now stands there). A single miss is loss: sweeping at each
// one would send max_ttl probes down a lossy path every few rounds.
class SweepPlan {
public:
    static constexpr int kMissesBeforeSweep = 3;

    explicit SweepPlan(int maxTtl) : maxTtl_(maxTtl) {}

    int TtlsToSend() const { return endTtl_ > 0 ? endTtl_ : maxTtl_; }

    // Every probe up to the first that ends the route has its outcome (answers[0] is TTL 1).
    static bool Settled(const std::vector<HopAnswer>& answers);

    // The round's events: a probe still waiting timed out, unless the round was cut short.
    std::vector<ProbeEvent> FinishRound(uint64_t round, const std::vector<HopAnswer>& answers, bool cutShort);

private:
    int maxTtl_;
    int endTtl_ = 0;  // 0: not known
    int misses_ = 0;  // rounds in a row without an answer at endTtl_
};

}  // namespace quorvane::tools
