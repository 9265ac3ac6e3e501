/*
 * Checks RouteStatistics by feeding it probe lines parsed as the tool writes them, then reading
 * its per-hop rows. The fixture parses each line with ParseProbeLine and passes the event to Add.
 * FeedRound plays one round in which hop 1 replies, hop 2 times out and hop 3 is the target. The
 * tests cover silent hops, rounds still in progress, hops with several addresses, a route that
 * changes length, and clearing by Reset or by a new header.
 */
#include "route_watch/route_statistics.h"

#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// Probe lines as the tool writes them, so each case reads like a run.
class RouteStatisticsTest : public ::testing::Test {
protected:
    void Feed(std::initializer_list<std::string> lines)
    {
        for (const std::string& line : lines) {
            const auto event = ParseProbeLine(line);
            // A line that fails to parse stops the test at that line, so later checks never run on
            // a partly fed route.
            ASSERT_TRUE(event) << line;
            route.Add(*event);
        }
    }

    // Hop 2 never answers; the target is hop 3.
    void FeedRound(int round)
    {
        const std::string r = std::to_string(round);
        // The target's rtt_us is round * 10000, so round 1 gives 10 ms and round 2 gives 20 ms.
        Feed({"reply round=" + r + " ttl=1 from=192.0.2.1 rtt_us=1000", "timeout round=" + r + " ttl=2",
              "reply round=" + r + " ttl=3 from=198.51.100.9 rtt_us=" + std::to_string(round * 10000),
              "reached round=" + r + " ttl=3", "round-end round=" + r});
    }

    RouteStatistics route;
};

}  // namespace

TEST_F(RouteStatisticsTest, SilentHopKeepsItsRowAndHidesNoneAfterIt)
{
    FeedRound(1);
    FeedRound(2);
    // The hop that timed out keeps its row, and hop 3 still follows it.
    ASSERT_EQ(route.Hops().size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(route.Hops()[i].ttl, i + 1);

    const HopRow& silent = route.Hops()[1];
    // Each of the two rounds sent one probe to hop 2 and got only a timeout, so 2 were sent and
    // 100% were lost.
    EXPECT_EQ(silent.statistics.Sent(), 2u);
    EXPECT_EQ(silent.statistics.LostPercent(), 100.0);
    EXPECT_TRUE(silent.addresses.empty());
    EXPECT_TRUE(silent.lastAddress.empty());
    EXPECT_FALSE(silent.statistics.AverageMs());

    const HopRow& target = route.Hops()[2];
    EXPECT_EQ(target.lastAddress, "198.51.100.9");
    EXPECT_EQ(target.statistics.Sent(), 2u);
    EXPECT_EQ(target.statistics.LostPercent(), 0.0);
    // The two target replies were 10000 and 20000 µs, so 10 and 20 ms, giving an average of 15.
    // The last reply came from round 2, at 20 ms.
    EXPECT_DOUBLE_EQ(*target.statistics.AverageMs(), 15.0);
    EXPECT_DOUBLE_EQ(*target.statistics.LastMs(), 20.0);
    EXPECT_EQ(route.TargetTtl(), 3);
    EXPECT_EQ(route.CompletedRounds(), 2u);
}

// Round 2 has only its hop-1 reply so far. Hop 1 counts 2 probes sent, while hops 2 and 3 still
// show only round 1's probe. CompletedRounds stays 1 until round 2 ends.
TEST_F(RouteStatisticsTest, ProbesOfARoundUnderWayCountOnlyOnceSettled)
{
    FeedRound(1);
    Feed({"reply round=2 ttl=1 from=192.0.2.1 rtt_us=3000"});
    EXPECT_EQ(route.Hops()[0].statistics.Sent(), 2u);
    EXPECT_EQ(route.Hops()[1].statistics.Sent(), 1u);
    EXPECT_EQ(route.Hops()[2].statistics.Sent(), 1u);
    EXPECT_EQ(route.CompletedRounds(), 1u);
}

TEST_F(RouteStatisticsTest, HopAnsweringFromSeveralAddressesListsEachOnce)
{
    Feed({"reply round=1 ttl=1 from=192.0.2.1 rtt_us=1000 name=a.example",
          "reply round=2 ttl=1 from=2001:db8::2 rtt_us=1000",
          "unreachable round=3 ttl=1 from=192.0.2.1 rtt_us=4000 name=a2.example"});
    const HopRow& hop = route.Hops().at(0);
    ASSERT_EQ(hop.addresses.size(), 2u);
    EXPECT_EQ(hop.addresses[0].address, "192.0.2.1");
    EXPECT_EQ(hop.addresses[0].name, "a2.example");
    EXPECT_EQ(hop.addresses[1].address, "2001:db8::2");
    EXPECT_EQ(hop.addresses[1].name, "");
    EXPECT_EQ(hop.lastAddress, "192.0.2.1");
    // An unreachable answer is still an answer.
    EXPECT_EQ(hop.statistics.Answered(), 3u);
    // The worst time is the unreachable answer's 4000 µs, which is 4 ms.
    EXPECT_DOUBLE_EQ(*hop.statistics.WorstMs(), 4.0);
}

TEST_F(RouteStatisticsTest, RowsFollowWhereTheTargetAnswers)
{
    FeedRound(1);
    // The route shortened: the target now answers at hop 2.
    Feed({"reply round=2 ttl=1 from=192.0.2.1 rtt_us=1000", "reply round=2 ttl=2 from=198.51.100.9 rtt_us=2000",
          "reached round=2 ttl=2", "round-end round=2"});
    // When round 2 reached the target at ttl 2, the route dropped hop 3. Hop 2 counts round 1's
    // timeout plus round 2's reply, so 2 probes sent.
    ASSERT_EQ(route.Hops().size(), 2u);
    EXPECT_EQ(route.TargetTtl(), 2);
    EXPECT_EQ(route.Hops()[1].statistics.Sent(), 2u);

    // It grew again: hop 3 answers from a router, so where the target is is not known.
    Feed({"reply round=3 ttl=3 from=192.0.2.3 rtt_us=3000"});
    // A reply at ttl 3 adds the row back. No reached event followed, so the target hop is unknown
    // again.
    EXPECT_EQ(route.Hops().size(), 3u);
    EXPECT_FALSE(route.TargetTtl());
    EXPECT_EQ(route.Hops()[2].statistics.Sent(), 1u);
}

TEST_F(RouteStatisticsTest, ResetAndANewRunStartFromNothing)
{
    const std::string header = "probe 1 target=198.51.100.9 family=4 interval_ms=20 rounds=3 max_ttl=30 "
                               "timeout_ms=1000 names=0";
    // Both passes start with the same header and one round. The first pass clears with Reset, the
    // second with a repeated header. Either way, hops, target and completed rounds all return to
    // empty.
    for (bool byHeader : {false, true}) {
        SCOPED_TRACE(byHeader ? "new header" : "Reset");
        Feed({header});
        FeedRound(1);
        if (byHeader)
            Feed({header});
        else
            route.Reset();
        EXPECT_TRUE(route.Hops().empty());
        EXPECT_FALSE(route.TargetTtl());
        EXPECT_EQ(route.CompletedRounds(), 0u);
        // A Reset also drops the header. A new header replaces the old one and stays.
        EXPECT_EQ(route.Header().has_value(), byHeader);

        FeedRound(1);
        EXPECT_EQ(route.Hops()[0].statistics.Sent(), 1u);
        // Clears the route so the second pass begins with nothing left from the first.
        route.Reset();
    }
}
