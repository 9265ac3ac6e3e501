/*
 * Checks ReadTraceHops, which turns traceroute text into hops carrying a number, an address, a
 * name and per-probe times. Pairs cuts each hop down to number and address, so a whole trace
 * compares in one expectation. Recorded IPv4 and IPv6 traces come from fixtures, and table cases
 * cover lines that must give no hop. A hop whose probes all time out still appears, with an empty
 * address.
 */
#include "app/map/route/trace_hops.h"

#include "tests/support/trace_fixtures.h"

#include <gtest/gtest.h>

using namespace quorvane;
using quorvane::route::ReadTraceHops;
using quorvane::route::TraceHop;

namespace {

// Drops names and times so the expectations list only what identifies each hop.
std::vector<std::pair<int, QString>> Pairs(const std::vector<TraceHop>& hops)
{
    std::vector<std::pair<int, QString>> out;
    for (const TraceHop& hop : hops)
        out.emplace_back(hop.number, hop.address);
    return out;
}

// Hops 2 and 10 time out yet keep their numbers with an empty address, so the numbering has no
// holes.
TEST(TraceHops, RecordedIPv4TraceWithNamesTimeoutsAndSeveralHosts)
{
    // clang-format off
    const std::vector<std::pair<int, QString>> expected = {
        {1, "192.168.1.1"},
        {2, ""},
        {3, "87.128.2.1"},
        {4, "80.156.160.1"},
        {5, "80.156.161.7"},
        {6, "80.249.208.12"},
        {7, "195.66.224.9"},
        {8, "198.32.160.5"},
        {9, "206.223.119.4"},
        {10, ""},
        {11, "206.223.116.20"},
        {12, "210.171.224.96"},
        {13, "133.242.0.3"},
    };
    // clang-format on
    EXPECT_EQ(Pairs(ReadTraceHops(test::kTraceV4)), expected);
}

TEST(TraceHops, RecordedIPv6TraceWithBareAddresses)
{
    // clang-format off
    const std::vector<std::pair<int, QString>> expected = {
        {1, "fe80::1"},
        {2, "2003:0:1302:4000::1"},
        {3, ""},
        {4, "2001:240:2000::3"},
    };
    // clang-format on
    EXPECT_EQ(Pairs(ReadTraceHops(test::kTraceV6)), expected);
}

TEST(TraceHops, LinesThatAreNotHops)
{
    // Each case pairs a text with the hops it must give. Hop numbers 0 and 256 are rejected, so a
    // number must lie in 1 to 255. A number without probe times gives no hop, and neither does a
    // name without an address. A "%zone" suffix is cut from the address. A last line without a
    // line end still counts, and the case of an IPv6 address is kept as written.
    struct Case {
        const char* name;
        QString text;
        std::vector<std::pair<int, QString>> hops;
    };
    // clang-format off
    const Case cases[] = {
        {"empty", "", {}},
        {"banner only", "Tracing route to localhost [127.0.0.1]\nover a maximum of 30 hops:\n", {}},
        {"tool message", "tracert: cannot resolve the host name nowhere.\n", {}},
        {"number without probes", "  3  core1 [10.0.0.1]\n", {}},
        {"hop number out of range", "  0     1 ms     1 ms     1 ms  10.0.0.1\n256     1 ms  10.0.0.2\n", {}},
        {"name without address", "  4     1 ms     1 ms     1 ms  somehost\n", {}},
        {"zone dropped, last line without end", "  2     1 ms     1 ms     1 ms  fe80::2%eth0", {{2, "fe80::2"}}},
        {"lone CR ends nothing", "  1     1 ms     1 ms     1 ms  127.0.0.1\r\n\r\nTrace complete.\r\n",
         {{1, "127.0.0.1"}}},
        {"upper-case IPv6", "  7     1 ms     1 ms     1 ms  2001:DB8::A\n", {{7, "2001:DB8::A"}}},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(Pairs(ReadTraceHops(c.text)), c.hops) << c.name;
}

TEST(TraceHops, NamesAndRoundTrips)
{
    using Times = std::vector<std::optional<int>>;
    // timesMs holds one entry per probe column on the line: "<1 ms" reads as 0 and "*" as nullopt.
    // When several hosts are listed, only the first name is kept. A bare address leaves the name
    // empty.
    const struct {
        const char* line;
        QString name;
        Times times;
    } cases[] = {
        {"  1    <1 ms    <1 ms    <1 ms  gateway.lan [192.168.1.1]", "gateway.lan", {0, 0, 0}},
        {"  5    12 ms     *       13 ms  core2.fra.example.net [80.156.161.7]",
         "core2.fra.example.net",
         {12, std::nullopt, 13}},
        {"  3     9 ms     8 ms     9 ms  87.128.2.1", "", {9, 8, 9}},
        {"  8    95 ms  nyc.example.net [198.32.160.5], nyc2.example.net [198.32.160.6]", "nyc.example.net", {95}},
        {"  2     *        *        *     Request timed out.", "", {std::nullopt, std::nullopt, std::nullopt}},
    };
    for (const auto& c : cases) {
        const std::vector<TraceHop> hops = ReadTraceHops(QString::fromLatin1(c.line));
        // Each line is read alone, so exactly one hop must come back before its fields are looked
        // at.
        ASSERT_EQ(hops.size(), 1u) << c.line;
        EXPECT_EQ(hops[0].name, c.name) << c.line;
        EXPECT_EQ(hops[0].timesMs, c.times) << c.line;
    }
}

}  // namespace
