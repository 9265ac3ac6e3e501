/*
 * Tests two functions against each other. ParseTraceHop reads one hop line of system traceroute
 * output into a hop with its probes. FormatTraceHop prints that hop in fixed-width columns. Times
 * under 1 ms show as "<1 ms" and others drop the fraction, a lost probe shows as "*", a name shows
 * with its address in brackets, several addresses are joined by commas, and "!H" becomes host
 * unreachable.
 */
#include "console/tracert/trace_hop.h"

#include <gtest/gtest.h>

using namespace quorvane::tools;

TEST(TraceHop, TurnsSystemHopLinesIntoOurs)
{
    const struct {
        const char* line;
        const char* expected;
    } cases[] = {
        {" 1  127.0.0.1  0.020 ms  0.003 ms  0.003 ms", "  1    <1 ms    <1 ms    <1 ms  127.0.0.1"},
        {" 1  localhost (127.0.0.1)  0.917 ms  0.816 ms  0.756 ms",
         "  1    <1 ms    <1 ms    <1 ms  localhost [127.0.0.1]"},
        {" 5  192.0.2.1 (192.0.2.1)  1.2 ms  1.3 ms  1.4 ms", "  5     1 ms     1 ms     1 ms  192.0.2.1"},
        {" 2  * * *", "  2     *        *        *     Request timed out."},
        {" 3  2001:db8::1  12.345 ms *  1.5 ms", "  3    12 ms     *        1 ms  2001:db8::1"},
        {"12  192.0.2.9  3.0 ms !H  3.1 ms !H  3.2 ms !H",
         " 12     3 ms     3 ms     3 ms  192.0.2.9  (host unreachable)"},
        {" 4  192.0.2.1  1.0 ms 192.0.2.2  2.0 ms  3.0 ms", "  4     1 ms     2 ms     3 ms  192.0.2.1, 192.0.2.2"},
    };
    for (const auto& c : cases) {
        const auto hop = ParseTraceHop(c.line);
        ASSERT_TRUE(hop) << c.line;
        EXPECT_EQ(FormatTraceHop(*hop), c.expected);
    }
}

TEST(TraceHop, HugeTimesShowHeldToTheLargestValue)
{
    // Fifty-seven digits fit a double but not a 64-bit integer, so the time prints held to the
    // largest 64-bit value.
    const auto hop = ParseTraceHop(" 6  192.0.2.1  " + std::string(57, '6') + " ms  0.5 ms");
    ASSERT_TRUE(hop);
    EXPECT_EQ(FormatTraceHop(*hop), "  6 9223372036854775807 ms    <1 ms  192.0.2.1");
    // Past a double's range it is no time at all.
    const auto beyond = ParseTraceHop(" 6  192.0.2.1  " + std::string(400, '9') + " ms  *");
    ASSERT_TRUE(beyond);
    // The 400-digit time is past a double's range and is dropped; the one probe left is the "*".
    EXPECT_EQ(beyond->probes.size(), 1u);
}

TEST(TraceHop, OtherLinesAreNoHops)
{
    // A traceroute header, an error message, blank lines, a malformed hop and a hop number with
    // nothing after it all yield no hop.
    for (const char* line : {"traceroute to 127.0.0.1 (127.0.0.1), 30 hops max, 60 byte packets",
                             "connect: Network is unreachable", "", "   ", "1234  x  1 ms", " 7"})
        EXPECT_FALSE(ParseTraceHop(line)) << line;
}
