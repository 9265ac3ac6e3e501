/*
 * Decides how many TTLs each round probes and turns a round's answers into probe events. Settled
 * tells RoundRunner when waiting can stop. FinishRound is called once after each round: it emits
 * events up to the hop that ended the route, then updates endTtl_ and misses_, which TtlsToSend
 * reads for the next round.
 */
#include "console/probe/sweep_plan.h"

namespace quorvane::tools {
namespace {

bool EndsRoute(const HopAnswer& answer)
{
    // A time-exceeded answer comes from a router short of the end; an echo reply or an unreachable
    // answer means no higher TTL can get further.
    return answer.kind == HopAnswer::Kind::EchoReply || answer.kind == HopAnswer::Kind::Unreachable;
}

// The index of the probe that ended the route, or the last.
size_t LastReported(const std::vector<HopAnswer>& answers)
{
    for (size_t i = 0; i < answers.size(); ++i)
        if (EndsRoute(answers[i]))
            return i;
    // Without a route-ending answer every probe is reported; an empty vector gives 0, and
    // FinishRound only calls this with answers present.
    return answers.empty() ? 0 : answers.size() - 1;
}

// The round went as far as the known end and got nothing there: no router, no target.
bool IsMissAt(const std::vector<HopAnswer>& answers, int endTtl)
{
    // Only a round sent exactly up to the known end can miss; a full sweep, which happens when no
    // end is known, is never counted as a miss.
    if (endTtl <= 0 || answers.size() != static_cast<size_t>(endTtl))
        return false;
    const HopAnswer::Kind kind = answers.back().kind;
    return kind == HopAnswer::Kind::Waiting || kind == HopAnswer::Kind::NotSent;
}

}  // namespace

bool SweepPlan::Settled(const std::vector<HopAnswer>& answers)
{
    for (const HopAnswer& answer : answers) {
        // A probe still waiting before any route-ending answer keeps the round open; probes
        // waiting after such an answer do not matter.
        if (answer.kind == HopAnswer::Kind::Waiting)
            return false;
        if (EndsRoute(answer))
            return true;
    }
    return true;
}

std::vector<ProbeEvent> SweepPlan::FinishRound(uint64_t round, const std::vector<HopAnswer>& answers, bool cutShort)
{
    std::vector<ProbeEvent> events;
    const int knownEnd = endTtl_;
    // Cleared first, so any branch below that does not set it again makes the next round a full
    // sweep.
    endTtl_ = 0;
    if (!answers.empty()) {
        const size_t last = LastReported(answers);
        for (size_t i = 0; i <= last; ++i) {
            const HopAnswer& answer = answers[i];
            const int ttl = static_cast<int>(i + 1);
            switch (answer.kind) {
            case HopAnswer::Kind::Waiting:
                // In a cut-short round, unanswered probes are left unreported rather than called
                // timeouts.
                if (!cutShort)
                    events.push_back(ProbeTimeout{round, ttl});
                break;
            case HopAnswer::Kind::NotSent: break;
            case HopAnswer::Kind::TimeExceeded:
            case HopAnswer::Kind::Unreachable:
            case HopAnswer::Kind::EchoReply:
                events.push_back(ProbeReply{round, ttl, answer.from, answer.rttUs, answer.name,
                                            answer.kind == HopAnswer::Kind::Unreachable});
                break;
            }
        }
        if (EndsRoute(answers[last])) {
            endTtl_ = static_cast<int>(last + 1);
            misses_ = 0;
        } else if (IsMissAt(answers, knownEnd) && ++misses_ < kMissesBeforeSweep) {
            endTtl_ = knownEnd;
        } else {
            misses_ = 0;
        }
        // Only an echo reply counts as reaching the target; an unreachable end still sets endTtl_
        // but emits no reached event.
        if (answers[last].kind == HopAnswer::Kind::EchoReply)
            events.push_back(ProbeReached{round, static_cast<int>(last + 1)});
    }
    if (!cutShort)
        events.push_back(ProbeRoundEnd{round});
    return events;
}

}  // namespace quorvane::tools
