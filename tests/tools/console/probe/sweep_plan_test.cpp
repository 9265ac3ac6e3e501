/*
 * Tests SweepPlan. FinishRound turns one round's answers, indexed from TTL 1, into ordered probe
 * events. TtlsToSend says how many TTLs the next round sends: the plan's maximum while the
 * target's place is unknown, otherwise up to the TTL where it answered. Settled says whether a
 * round's answers already decide its outcome. Lines renders events as the tool's probe lines, so
 * expectations read as its output.
 */
#include "console/probe/sweep_plan.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::tools;
using Kind = HopAnswer::Kind;

namespace {

// Times are in microseconds, and they show up as rtt_us in the expected lines.
HopAnswer Router(const char* from, uint64_t rttUs = 100)
{
    return {Kind::TimeExceeded, from, rttUs, ""};
}

HopAnswer Target(uint64_t rttUs = 200)
{
    return {Kind::EchoReply, "192.0.2.9", rttUs, ""};
}

HopAnswer Unreachable(const char* from)
{
    return {Kind::Unreachable, from, 300, ""};
}

// A default answer is one still waiting; FinishRound reports it as a timeout unless the round is
// cut short.
const HopAnswer kWaiting{};
// A probe never sent yields no line at all, neither reply nor timeout.
const HopAnswer kNotSent{Kind::NotSent, "", 0, ""};

std::vector<std::string> Lines(const std::vector<ProbeEvent>& events)
{
    std::vector<std::string> lines;
    for (const ProbeEvent& event : events)
        lines.push_back(FormatProbeLine(event));
    return lines;
}

}  // namespace

TEST(SweepPlan, RoundReportsUpToWhereTheRouteEnds)
{
    const struct {
        const char* name;
        std::vector<HopAnswer> answers;
        bool cutShort;
        std::vector<std::string> lines;
        int nextTtls;
    } cases[] = {
        {"target at 3, answers above it dropped",
         {Router("192.0.2.1"), kWaiting, Target(), Target(), kWaiting},
         false,
         {"reply round=5 ttl=1 from=192.0.2.1 rtt_us=100", "timeout round=5 ttl=2",
          "reply round=5 ttl=3 from=192.0.2.9 rtt_us=200", "reached round=5 ttl=3", "round-end round=5"},
         3},
        {"target never answers",
         {Router("192.0.2.1"), kWaiting, kWaiting},
         false,
         {"reply round=5 ttl=1 from=192.0.2.1 rtt_us=100", "timeout round=5 ttl=2", "timeout round=5 ttl=3",
          "round-end round=5"},
         30},
        {"unreachable ends the route without reaching",
         {Router("192.0.2.1"), Unreachable("192.0.2.2"), kWaiting},
         false,
         {"reply round=5 ttl=1 from=192.0.2.1 rtt_us=100", "unreachable round=5 ttl=2 from=192.0.2.2 rtt_us=300",
          "round-end round=5"},
         2},
        {"a probe that was never sent is neither answer nor loss",
         {kNotSent, Target()},
         false,
         {"reply round=5 ttl=2 from=192.0.2.9 rtt_us=200", "reached round=5 ttl=2", "round-end round=5"},
         2},
        {"cut short: no timeouts, no round end",
         {Router("192.0.2.1"), kWaiting, Target()},
         true,
         {"reply round=5 ttl=1 from=192.0.2.1 rtt_us=100", "reply round=5 ttl=3 from=192.0.2.9 rtt_us=200",
          "reached round=5 ttl=3"},
         3},
        {"nothing sent at all", {}, false, {"round-end round=5"}, 30},
    };
    // Each case starts from a fresh plan with a maximum of 30. Lines stop at the first target or
    // unreachable answer, and anything above it is dropped. The next round sends up to that TTL,
    // or all 30 if the target never answered.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SweepPlan plan(30);
        EXPECT_EQ(Lines(plan.FinishRound(5, c.answers, c.cutShort)), c.lines);
        EXPECT_EQ(plan.TtlsToSend(), c.nextTtls);
    }
}

TEST(SweepPlan, RemembersWhereTheTargetAnsweredUntilARouterStandsThere)
{
    SweepPlan plan(30);
    EXPECT_EQ(plan.TtlsToSend(), 30);
    // The target first answers at TTL 3, so three TTLs are enough next time, even though TTL 4
    // answered too.
    plan.FinishRound(1, {Router("192.0.2.1"), Router("192.0.2.2"), Target(), Target()}, false);
    EXPECT_EQ(plan.TtlsToSend(), 3);
    // The target moved closer, to TTL 2, and the plan follows it.
    plan.FinishRound(2, {Router("192.0.2.1"), Target(), Target()}, false);
    EXPECT_EQ(plan.TtlsToSend(), 2);
    // A router now stands at TTL 2 and the target is not seen, so the plan sweeps in full again.
    plan.FinishRound(3, {Router("192.0.2.1"), Router("192.0.2.2")}, false);
    EXPECT_EQ(plan.TtlsToSend(), 30);
}

TEST(SweepPlan, SweepsInFullOnlyAfterMissesInARowAtTheEnd)
{
    const struct {
        const char* name;
        std::vector<HopAnswer> atTheEnd;  // round by round, after the target answered at TTL 2
        int nextTtls;
    } cases[] = {
        {"one miss is loss", {kWaiting}, 2},
        {"two in a row", {kWaiting, kWaiting}, 2},
        {"three in a row", {kWaiting, kWaiting, kWaiting}, 30},
        {"an answer between starts the count again", {kWaiting, kWaiting, Target(), kWaiting, kWaiting}, 2},
        {"unsent probes miss too", {kNotSent, kWaiting, kNotSent}, 30},
        {"the count starts afresh after a sweep", {kWaiting, kWaiting, kWaiting, Target(), kWaiting}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SweepPlan plan(30);
        // Round 1 places the target at TTL 2. Each later round supplies a router at TTL 1 and the
        // case's answer at TTL 2.
        plan.FinishRound(1, {Router("192.0.2.1"), Target()}, false);
        uint64_t round = 2;
        for (const HopAnswer& answer : c.atTheEnd) {
            // Sized to the plan's current count, so a round after the switch to a full sweep
            // carries 30 answers, all waiting above TTL 2.
            std::vector<HopAnswer> answers(static_cast<size_t>(plan.TtlsToSend()), kWaiting);
            answers[0] = Router("192.0.2.1");
            answers[1] = answer;
            // Three misses in a row at the end make the next round sweep all 30 TTLs. An answer
            // resets the count, and an unsent probe counts as a miss. After a sweep finds the
            // target again at TTL 2, one new miss keeps the count at 2.
            plan.FinishRound(round++, answers, false);
        }
        EXPECT_EQ(plan.TtlsToSend(), c.nextTtls);
    }
}

TEST(SweepPlan, SettledOnceEveryProbeUpToTheEndHasItsOutcome)
{
    const struct {
        const char* name;
        std::vector<HopAnswer> answers;
        bool settled;
    } cases[] = {
        {"all waiting", {kWaiting, kWaiting}, false},
        {"a gap before the target", {kWaiting, Target()}, false},
        {"waiting only above the target", {Router("192.0.2.1"), Target(), kWaiting}, true},
        {"waiting only above an unreachable answer", {Unreachable("192.0.2.1"), kWaiting}, true},
        {"all routers, last waiting", {Router("192.0.2.1"), Router("192.0.2.2"), kWaiting}, false},
        {"all routers", {Router("192.0.2.1"), Router("192.0.2.2")}, true},
        {"unsent counts as settled", {kNotSent, kNotSent}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Settled needs an outcome for every answer up to the first target or unreachable reply.
        // With neither present, every answer needs one. Unsent counts as an outcome, and waiting
        // above the end does not matter.
        EXPECT_EQ(SweepPlan::Settled(c.answers), c.settled);
    }
}
