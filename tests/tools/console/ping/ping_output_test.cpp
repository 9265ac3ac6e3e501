/*
 * Tests three things. ParseEchoLine reads lines printed by a system ping into an EchoLine: kind,
 * sender, payload bytes, TTL, round trip or message. FormatEchoLine renders parsed lines in a
 * "Reply from" form. PingStatistics turns a run of replies and losses into a summary block. Every
 * formatting case goes through ParseEchoLine first, so those expectations also pin the parser.
 */
#include "console/ping/echo_reply.h"
#include "console/ping/ping_statistics.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace quorvane::tools;
using Kind = EchoLine::Kind;

TEST(EchoLine, ParsesWhatTheSystemPingPrints)
{
    const struct {
        const char* line;
        Kind kind;
        const char* from;
        int bytes;
        std::optional<double> ms;
    } cases[] = {
        {"64 bytes from 127.0.0.1: icmp_seq=1 ttl=64 time=0.076 ms", Kind::Reply, "127.0.0.1", 56, 0.076},
        {"40 bytes from ::1: icmp_seq=1 ttl=64 time=12.5 ms", Kind::Reply, "::1", 32, 12.5},
        {"64 bytes from localhost (127.0.0.1): icmp_seq=1 ttl=64 time=1.0 ms", Kind::Reply, "127.0.0.1", 56, 1.0},
        {"8 bytes from 127.0.0.1: icmp_seq=1 ttl=64", Kind::Reply, "127.0.0.1", 0, std::nullopt},
        {"From 192.0.2.7 icmp_seq=1 Destination Host Unreachable", Kind::ErrorReply, "192.0.2.7", 0, std::nullopt},
        {"ping: sendmsg: Network is unreachable", Kind::LocalError, "", 0, std::nullopt},
        {"PING 127.0.0.1 (127.0.0.1) 56(84) bytes of data.", Kind::Other, "", 0, std::nullopt},
        {"1 packets transmitted, 1 received, 0% packet loss, time 0ms", Kind::Other, "", 0, std::nullopt},
        {"rtt min/avg/max/mdev = 0.041/0.058/0.076/0.017 ms", Kind::Other, "", 0, std::nullopt},
        {"", Kind::Other, "", 0, std::nullopt},
    };
    for (const auto& c : cases) {
        // Names the input line in any failure below, since the table loop otherwise gives no clue
        // which case broke.
        SCOPED_TRACE(c.line);
        const EchoLine echo = ParseEchoLine(c.line);
        EXPECT_EQ(echo.kind, c.kind);
        EXPECT_EQ(echo.from, c.from);
        EXPECT_EQ(echo.bytes, c.bytes);
        EXPECT_EQ(echo.roundTripMs, c.ms);
    }
    // ttl and message are not in the table, so each is checked once here; the message keeps the
    // text after the "ping: " prefix.
    EXPECT_EQ(ParseEchoLine("64 bytes from 127.0.0.1: icmp_seq=1 ttl=63 time=0.1 ms").ttl, 63);
    EXPECT_EQ(ParseEchoLine("ping: sendmsg: Network is unreachable").message, "sendmsg: Network is unreachable");
}

TEST(EchoLine, FormatsReplyLines)
{
    const struct {
        const char* line;
        const char* expected;
    } cases[] = {
        {"40 bytes from 127.0.0.1: icmp_seq=1 ttl=64 time=0.076 ms", "Reply from 127.0.0.1: bytes=32 time<1ms TTL=64"},
        {"40 bytes from ::1: icmp_seq=1 ttl=64 time=12.9 ms", "Reply from ::1: bytes=32 time=12ms TTL=64"},
        {"8 bytes from 127.0.0.1: icmp_seq=1 ttl=64", "Reply from 127.0.0.1: bytes=0 TTL=64"},
        {"From 192.0.2.7 icmp_seq=1 Destination Host Unreachable",
         "Reply from 192.0.2.7: Destination host unreachable."},
        {"From 192.0.2.9 icmp_seq=1 Time to live exceeded", "Reply from 192.0.2.9: TTL expired in transit."},
        {"From 192.0.2.9 icmp_seq=1 Frag needed and DF set (mtu = 1400)",
         "Reply from 192.0.2.9: Frag needed and DF set (mtu = 1400)."},
    };
    // Times under a millisecond print as "time<1ms"; others drop the fraction, so 12.9 gives 12ms.
    // Known error texts become their own phrasing, and an unknown one passes through with a period
    // added.
    for (const auto& c : cases)
        EXPECT_EQ(FormatEchoLine(ParseEchoLine(c.line)), c.expected);
}

// Whatever digits the line holds, the numbers stay in range and our line stays printable.
TEST(EchoLine, OutOfRangeNumbersReadAsNothing)
{
    // 99999999999 does not fit the TTL, so it reads as 0. The 21-digit time still fits a double,
    // so a time exists, and it prints held to the largest 64-bit value.
    const EchoLine huge =
        ParseEchoLine("64 bytes from 127.0.0.1: icmp_seq=1 ttl=99999999999 time=646407216464072464072 ms");
    EXPECT_EQ(huge.ttl, 0);
    ASSERT_TRUE(huge.roundTripMs);
    EXPECT_EQ(FormatEchoLine(huge), "Reply from 127.0.0.1: bytes=56 time=9223372036854775807ms TTL=0");
    // A negative byte count reads as 0, and a negative time as no time.
    const EchoLine negative = ParseEchoLine("-2147483648 bytes from 127.0.0.1: icmp_seq=1 ttl=64 time=-1 ms");
    EXPECT_EQ(negative.bytes, 0);
    EXPECT_FALSE(negative.roundTripMs);
    // Infinity, NaN, values past a double's range (1e400, 400 nines), hex, a malformed number and
    // an empty field all leave roundTripMs empty.
    for (const std::string& time :
         std::vector<std::string>{"inf", "nan", "1e400", "0x10", "1.2.3", "", std::string(400, '9')}) {
        const std::string line = "64 bytes from ::1: icmp_seq=1 ttl=64 time=" + time + " ms";
        EXPECT_FALSE(ParseEchoLine(line).roundTripMs) << time;
    }
}

TEST(PingStatistics, CountsLossAndRoundTrips)
{
    PingStatistics statistics;
    statistics.AddReply(0.4);
    statistics.AddLoss();
    statistics.AddReply(2.7);
    statistics.AddReply(std::nullopt);  // too small to carry a time: received, not timed
    // Three replies plus one loss make 4 sent, and 1 of 4 lost is 25%. Only the two timed replies
    // enter the times: minimum 0.4 shows as 0ms, maximum 2.7 as 2ms, and the average (0.4+2.7)/2 =
    // 1.55 as 1ms.
    const std::vector<std::string> expected = {
        "",
        "Ping statistics for 127.0.0.1:",
        "    Packets: Sent = 4, Received = 3, Lost = 1 (25% loss),",
        "Approximate round trip times in milli-seconds:",
        "    Minimum = 0ms, Maximum = 2ms, Average = 1ms",
    };
    EXPECT_EQ(statistics.Summary("127.0.0.1"), expected);
}

TEST(PingStatistics, NoRoundTripBlockWithoutTimedReplies)
{
    PingStatistics none;
    // With nothing received, Summary ends at the Packets line. With nothing sent, it shows 0%
    // loss.
    EXPECT_EQ(none.Summary("::1").back(), "    Packets: Sent = 0, Received = 0, Lost = 0 (0% loss),");
    PingStatistics allLost;
    for (int i = 0; i < 3; ++i)
        allLost.AddLoss();
    EXPECT_EQ(allLost.Summary("::1").back(), "    Packets: Sent = 3, Received = 0, Lost = 3 (100% loss),");
}
