// The built probe tool in the client of tests/support/net/chain.sh:
//   client ── r1 ── r2 ── r3 ── far
// r2 sends no time-exceeded and drops every fifth echo request it forwards toward far (the 1st,
// 6th, 11th ...; IPv4 and IPv6 counted apart). Its lines go through the window's own reader and
// statistics.
#include "probe_process.h"
#include "route_watch/probe_line.h"
#include "route_watch/route_statistics.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::test;
using namespace std::chrono_literals;

namespace {

const std::string kChain = std::string(QUORVANE_SOURCE_DIR) + "/tests/support/net/chain.sh";
const std::string kProbe = std::string(QUORVANE_BUILD_DIR) + "/libexec/probe";

// The client's root may only name its own group (0) in the range: the chain's user namespace
// maps no other. A node's fresh network namespace allows no group at all.
constexpr const char* kAsRoot = R"sh(probe=$1 range=$2; shift 2
[ "$range" = - ] || sysctl -qw net.ipv4.ping_group_range="$range" || exit 3
exec "$probe" "$@")sh";

// As above, then the tool runs as nobody: a user namespace inside the chain's maps nobody and
// nogroup onto the client's root, and nothing else; the tool gets no capability.
constexpr const char* kAsNobody = R"sh(probe=$1 range=$2; shift 2
[ "$range" = - ] || sysctl -qw net.ipv4.ping_group_range="$range" || exit 3
exec unshare --map-user=65534 --map-group=65534 -- sh -c '
  if [ "$(id -un):$(id -gn)" != nobody:nogroup ] || ! grep -Eq "^CapEff:[[:space:]]*0+$" /proc/self/status; then
    echo "not an unprivileged nobody: $(id), $(grep CapEff /proc/self/status)" >&2
    exit 4
  fi
  exec "$@"' sh "$probe" "$@")sh";

// `script` run by sh in the chain's client node, with the probe tool, `range` and `args` as its
// arguments.
std::unique_ptr<ProbeProcess> InClient(const char* script, const std::string& range,
                                       const std::vector<std::string>& args)
{
    std::vector<std::string> argv = {kChain, "run", "sh", "-c", script, "sh", kProbe, range};
    argv.insert(argv.end(), args.begin(), args.end());
    return std::make_unique<ProbeProcess>("/bin/bash", argv, std::nullopt);
}

RouteStatistics Replay(const ProbeProcess& probe, const ProbeHeader& header)
{
    RouteStatistics route;
    const std::vector<std::string> lines = probe.OutLines();
    for (const std::string& line : lines) {
        const auto event = ParseProbeLine(line);
        EXPECT_TRUE(event) << line;
        if (event)
            route.Add(*event);
    }
    EXPECT_EQ(route.Header(), header) << (lines.empty() ? "no output" : lines.front());
    return route;
}

struct Family {
    int family;
    std::string r1;
    std::string r3;
    std::string far;
};

const Family kFamilies[] = {
    {4, "198.18.0.2", "198.18.2.2", "198.18.3.2"},
    {6, "2001:db8::2", "2001:db8:2::2", "2001:db8:3::2"},
};

}  // namespace

// Every probe with TTL 3 or more crosses r2 → r3 toward far's address (TTL 3 ends at r3, the rest
// reach far), so the drop rule counts them all, in the order sent: TTL 1, 2, 3 ... each round.
// Round 1 sweeps TTL 1-30: crossings 0-27; crossing 0, its TTL 3, is dropped; far answers TTL 4.
// From then on a round sends TTL 1-4, two crossings: round k's TTL 3 is crossing 2k+24 and its
// TTL 4 crossing 2k+25. A crossing n is dropped when n % 5 == 0: TTL 3 in rounds 3, 8, ... 298
// (60) and round 1, 61 of 300; TTL 4 in rounds 5, 10, ... 300, 60 of 300. A lost TTL 4 keeps the
// plan at four probes: a full sweep there would cross the link 27 more times and skew the count.
TEST(ProbeChain, TheLossyLinkIsSharedByTheHopsBehindIt)
{
    std::vector<std::unique_ptr<ProbeProcess>> runs;
    for (const Family& f : kFamilies)
        runs.push_back(InClient(
            kAsRoot, "0 0", {"-" + std::to_string(f.family), "-i", "20", "-c", "300", "-w", "100", "far.chain.test"}));
    for (size_t i = 0; i < runs.size(); ++i) {
        const Family& f = kFamilies[i];
        ProbeProcess& run = *runs[i];
        SCOPED_TRACE("IPv" + std::to_string(f.family));
        ASSERT_EQ(run.Finish(240s), 0) << run.Err();
        EXPECT_EQ(run.Err(), "");
        const RouteStatistics route = Replay(run, {f.far, f.family, 20, 300, 30, 100, true});
        EXPECT_EQ(route.CompletedRounds(), 300u);
        EXPECT_EQ(route.TargetTtl(), 4);
        ASSERT_EQ(route.Hops().size(), 4u);

        const struct {
            std::string address;
            std::string name;
            uint64_t lost;
        } want[] = {
            {f.r1, "r1.chain.test", 0}, {"", "", 300}, {f.r3, "r3.chain.test", 61}, {f.far, "far.chain.test", 60}};
        for (size_t ttl = 1; ttl <= 4; ++ttl) {
            SCOPED_TRACE("TTL " + std::to_string(ttl));
            const HopRow& hop = route.Hops()[ttl - 1];
            const HopStatistics& stats = hop.statistics;
            EXPECT_EQ(stats.Sent(), 300u);
            EXPECT_EQ(stats.TimedOut(), want[ttl - 1].lost);
            EXPECT_EQ(hop.lastAddress, want[ttl - 1].address);
            if (want[ttl - 1].address.empty()) {
                EXPECT_TRUE(hop.addresses.empty());
                EXPECT_FALSE(stats.AverageMs());
            } else {
                ASSERT_EQ(hop.addresses.size(), 1u);
                EXPECT_EQ(hop.addresses[0].address, want[ttl - 1].address);
                EXPECT_EQ(hop.addresses[0].name, want[ttl - 1].name);
                ASSERT_TRUE(stats.BestMs() && stats.WorstMs() && stats.AverageMs());
                EXPECT_LE(*stats.BestMs(), *stats.AverageMs());
                EXPECT_LE(*stats.AverageMs(), *stats.WorstMs());
                EXPECT_LT(*stats.WorstMs(), 100.0);
            }
        }
        // Both behind the link lose what it is set to lose, a fifth, within a percentage point.
        for (size_t ttl : {3, 4})
            EXPECT_NEAR(route.Hops()[ttl - 1].statistics.LostPercent().value_or(-1), 20.0, 1.0) << "TTL " << ttl;
    }
}

TEST(ProbeChain, RunsAsNobodyWhereThePingGroupRangeHoldsItsGroup)
{
    const struct {
        int family;
        const char* range;  // "-": the namespace's own, no group
        int status;
    } cases[] = {{4, "0 0", 0}, {6, "0 0", 0}, {4, "-", 2}, {6, "-", 2}};
    std::vector<std::unique_ptr<ProbeProcess>> runs;
    for (const auto& c : cases)
        runs.push_back(
            InClient(kAsNobody, c.range,
                     {"-" + std::to_string(c.family), "-i", "20", "-c", "3", "-w", "300", "-d", "far.chain.test"}));
    for (size_t i = 0; i < runs.size(); ++i) {
        const auto& c = cases[i];
        const Family& f = kFamilies[c.family == 4 ? 0 : 1];
        ProbeProcess& run = *runs[i];
        SCOPED_TRACE("IPv" + std::to_string(c.family) + ", range " + c.range);
        ASSERT_EQ(run.Finish(120s), c.status) << run.Err();
        if (c.status == 0) {
            EXPECT_EQ(run.Err(), "");
            const RouteStatistics route = Replay(run, {f.far, c.family, 20, 3, 30, 300, false});
            EXPECT_EQ(route.CompletedRounds(), 3u);
            EXPECT_EQ(route.TargetTtl(), 4);
            ASSERT_EQ(route.Hops().size(), 4u);
            EXPECT_EQ(route.Hops()[0].lastAddress, f.r1);
            EXPECT_EQ(route.Hops()[3].lastAddress, f.far);
        } else {
            EXPECT_EQ(run.Out(), "");
            for (const char* part : {"net.ipv4.ping_group_range", "(group id 65534)",
                                     "sysctl -w net.ipv4.ping_group_range=\"0 2147483647\""})
                EXPECT_NE(run.Err().find(part), std::string::npos) << part << " not in: " << run.Err();
        }
    }
}
