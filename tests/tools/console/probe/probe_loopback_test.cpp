// The built probe tool against loopback only. Where this namespace refuses ICMP datagram
// sockets, it runs in a private network namespace that allows them; where none can be made
// either, the tests are skipped. No setting outside the child changes.
#include "probe_process.h"
#include "route_watch/probe_line.h"
#include "route_watch/route_statistics.h"

#include <csignal>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::test;
using namespace std::chrono_literals;

namespace {

// The tool as built, found under the build directory given at compile time.
const std::string kProbe = std::string(QUORVANE_BUILD_DIR) + "/libexec/probe";
// The widest group range, so any group may open ICMP datagram sockets inside the private
// namespace.
constexpr const char* kAllowAll = "0 2147483647";
// Names are never looked up: a lookup could leave the machine.
const std::vector<std::string> kQuick = {"-c", "1", "-w", "500", "-d", "127.0.0.1"};

// Decides once per suite whether probes run in this namespace or in a private one. Every test then
// reads that choice through Where().
class ProbeLoopbackTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Exit status 2 is the tool's refusal when ICMP datagram sockets are not allowed, as
        // ProbeRefused below checks.
        ProbeProcess here(kProbe, kQuick, std::nullopt);
        hereRefused_ = here.Finish(10s) == 2;
        if (!hereRefused_)
            return;
        // Tried only after a refusal here; exit 0 means a private namespace with every group
        // allowed works.
        ProbeProcess apart(kProbe, kQuick, kAllowAll);
        privateWorks_ = apart.Finish(10s) == 0;
    }

    void SetUp() override
    {
        if (hereRefused_ && !privateWorks_)
            GTEST_SKIP() << "ICMP datagram sockets are refused here and no private network namespace could be made";
    }

    // nullopt makes ProbeProcess run in this namespace; a range makes it run in a fresh namespace
    // with that range set.
    static std::optional<std::string> Where() { return hereRefused_ ? std::optional(kAllowAll) : std::nullopt; }

    // Every line is one the window reads; their events in order.
    static std::vector<ProbeEvent> Events(const ProbeProcess& probe)
    {
        // A line that does not parse fails the test but is skipped, so later lines are still
        // checked.
        std::vector<ProbeEvent> events;
        for (const std::string& line : probe.OutLines()) {
            const auto event = ParseProbeLine(line);
            EXPECT_TRUE(event) << line;
            if (event)
                events.push_back(*event);
        }
        return events;
    }

    // Set in SetUpTestSuite before any test runs, and only read afterwards.
    static inline bool hereRefused_ = false;
    static inline bool privateWorks_ = false;
};

}  // namespace

TEST_F(ProbeLoopbackTest, LoopbackIsTheFirstHopAndLosesNothing)
{
    for (const auto& [target, family] : {std::pair<std::string, int>{"127.0.0.1", 4}, {"::1", 6}}) {
        SCOPED_TRACE(target);
        // The -i 20 and -c 3 given here appear in the header as 20 and 3. The 30 and 1000 in the
        // header are what the tool uses when not told otherwise.
        ProbeProcess probe(kProbe, {"-c", "3", "-i", "20", "-d", target}, Where());
        ASSERT_EQ(probe.Finish(20s), 0) << probe.Err();
        EXPECT_EQ(probe.Err(), "");
        // A trailing newline means the last line was written whole.
        ASSERT_TRUE(probe.Out().ends_with("\n"));

        const std::vector<ProbeEvent> events = Events(probe);
        ASSERT_FALSE(events.empty());
        const auto* header = std::get_if<ProbeHeader>(&events.front());
        ASSERT_TRUE(header);
        EXPECT_EQ(*header, (ProbeHeader{target, family, 20, 3, 30, 1000, false}));
        EXPECT_EQ(events.back(), ProbeEvent(ProbeRoundEnd{3}));

        RouteStatistics route;
        for (const ProbeEvent& event : events)
            route.Add(event);
        EXPECT_EQ(route.CompletedRounds(), 3u);
        // Loopback answers at TTL 1, so the route has a single hop row.
        EXPECT_EQ(route.TargetTtl(), 1);
        ASSERT_EQ(route.Hops().size(), 1u);
        const HopRow& hop = route.Hops()[0];
        EXPECT_EQ(hop.lastAddress, target);
        EXPECT_EQ(hop.statistics.Sent(), 3u);
        EXPECT_EQ(hop.statistics.LostPercent(), 0.0);
    }
}

TEST_F(ProbeLoopbackTest, StopSignalEndsTheRunCleanly)
{
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        ProbeProcess probe(kProbe, {"-i", "20", "-d", "127.0.0.1"}, Where());
        // Two round-end lines are waited for before stopping, so at least two whole rounds exist
        // to count.
        ASSERT_TRUE(probe.ReadUntilLines("round-end ", 2, 10s)) << probe.Out() << probe.Err();
        probe.Signal(signal);
        // A stop signal is expected to end the tool with status 0, not as a failure.
        ASSERT_EQ(probe.Finish(10s), 0) << probe.Err();
        EXPECT_TRUE(probe.Out().ends_with("\n"));

        RouteStatistics route;
        for (const ProbeEvent& event : Events(probe)) {
            // A stop mid-round must not pass the probes still on their way off as lost.
            EXPECT_FALSE(std::holds_alternative<ProbeTimeout>(event)) << FormatProbeLine(event);
            route.Add(event);
        }
        EXPECT_GE(route.CompletedRounds(), 2u);
    }
}

TEST(ProbeRefused, NamesTheSettingThatAllowsIt)
{
    // "1 0" is an empty group range, so the private namespace allows no group and the tool must
    // refuse.
    ProbeProcess apart(kProbe, kQuick, "1 0");
    std::optional<int> status = apart.Finish(10s);
    // Without a private namespace, the test can only use this one, and only if it already refuses.
    // Since the current value here is unknown, only the suggested setting is checked.
    if (status == ProbeProcess::kNoPrivateNamespace) {
        ProbeProcess here(kProbe, kQuick, std::nullopt);
        status = here.Finish(10s);
        if (status != 2)
            GTEST_SKIP() << "ICMP datagram sockets are allowed here and no private network namespace could be made";
        EXPECT_EQ(here.Out(), "");
        EXPECT_NE(here.Err().find("sysctl -w net.ipv4.ping_group_range=\"0 2147483647\""), std::string::npos);
        return;
    }
    EXPECT_EQ(status, 2);
    EXPECT_EQ(apart.Out(), "");
    // The message names the setting together with its current value.
    EXPECT_NE(apart.Err().find("net.ipv4.ping_group_range (now \"1 0\")"), std::string::npos) << apart.Err();
    EXPECT_NE(apart.Err().find("sysctl -w net.ipv4.ping_group_range=\"0 2147483647\""), std::string::npos);
}
