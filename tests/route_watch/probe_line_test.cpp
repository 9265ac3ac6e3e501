/*
 * Checks the text form of probe events, one line per event. The first test writes each kind with
 * FormatProbeLine, expects the exact line, and reads it back with ParseProbeLine into an equal
 * event. The second test feeds lines that differ from a valid line by one edit and expects each to
 * be rejected. The third test checks that ProbeLineVersion takes the version from any first line
 * that starts with "probe", even one the parser would refuse.
 */
#include "route_watch/probe_line.h"

#include <string>

#include <gtest/gtest.h>

using namespace quorvane;

// Each row sits at an edge: round and rtt_us at UINT64_MAX, ttl at 1 and 255, family 4 and 6, and
// names=1 and names=0 for the header's last field. A reply with no name= key reads back with an
// empty name. "unreachable" reads back as the same reply type with its final flag set.
TEST(ProbeLine, EveryKindWritesItsLineAndReadsBack)
{
    // clang-format off
    const struct {
        std::string line;
        ProbeEvent event;
    } cases[] = {
        {"probe 1 target=192.0.2.1 family=4 interval_ms=1000 rounds=0 max_ttl=30 timeout_ms=1000 names=1", ProbeHeader{"192.0.2.1", 4, 1000, 0, 30, 1000, true}},
        {"probe 1 target=2001:db8::1 family=6 interval_ms=20 rounds=3 max_ttl=255 timeout_ms=1 names=0", ProbeHeader{"2001:db8::1", 6, 20, 3, 255, 1, false}},
        {"reply round=1 ttl=1 from=127.0.0.1 rtt_us=0", ProbeReply{1, 1, "127.0.0.1", 0, "", false}},
        {"reply round=18446744073709551615 ttl=255 from=::ffff:192.0.2.7 rtt_us=18446744073709551615 " "name=gw-7.example.net", ProbeReply{UINT64_MAX, 255, "::ffff:192.0.2.7", UINT64_MAX, "gw-7.example.net", false}},
        {"unreachable round=4 ttl=9 from=fe80::1 rtt_us=1503", ProbeReply{4, 9, "fe80::1", 1503, "", true}},
        {"unreachable round=4 ttl=9 from=192.0.2.9 rtt_us=2 name=x", ProbeReply{4, 9, "192.0.2.9", 2, "x", true}},
        {"timeout round=2 ttl=3", ProbeTimeout{2, 3}},
        {"reached round=2 ttl=10", ProbeReached{2, 10}},
        {"round-end round=7", ProbeRoundEnd{7}},
        {"error sending failed: No route to host", ProbeError{"sending failed: No route to host"}},
        // Error text may hold what other lines may not.
        {"error a=b  r\xc3\xa9seau", ProbeError{"a=b  r\xc3\xa9seau"}},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Prints the line under test with any failure, because the same loop runs every row.
        SCOPED_TRACE(c.line);
        EXPECT_EQ(FormatProbeLine(c.event), c.line);
        const auto parsed = ParseProbeLine(c.line);
        // ASSERT ends the whole test function, so the rows after the first unparsed line are not
        // checked.
        ASSERT_TRUE(parsed);
        EXPECT_EQ(*parsed, c.event);
    }
}

TEST(ProbeLine, MalformedLinesAreRejected)
{
    // This reply is 43 characters long, so the 44-character string built from it in the cases ends
    // in one NUL byte.
    const std::string reply = "reply round=1 ttl=1 from=192.0.2.1 rtt_us=5";
    const std::string header = "probe 1 target=192.0.2.1 family=4 interval_ms=1000 rounds=0 max_ttl=30 timeout_ms=1000";
    // Counters start at 1: round=0 and ttl=0 fail. ttl must fit 1 to 255.
    // round=18446744073709551616 is one past UINT64_MAX, so it must fail rather than wrap. A
    // zero-padded, signed, fractional or hex number is refused, so each value has one spelling
    // only.
    const std::string cases[] = {
        "",
        " " + reply,
        reply + " ",
        "reply  round=1 ttl=1 from=192.0.2.1 rtt_us=5",
        "reply\tround=1\tttl=1\tfrom=192.0.2.1\trtt_us=5",
        reply + "\n",
        reply + "\r",
        std::string("reply round=1 ttl=1 from=192.0.2.1 rtt_us=5\0", 44),
        "Reply round=1 ttl=1 from=192.0.2.1 rtt_us=5",
        "echo round=1 ttl=1",
        // Keys: out of order, missing, repeated, unknown, empty value, no '='.
        "reply ttl=1 round=1 from=192.0.2.1 rtt_us=5",
        "reply round=1 from=192.0.2.1 rtt_us=5",
        "reply round=1 ttl=1 ttl=1 from=192.0.2.1 rtt_us=5",
        reply + " hops=3",
        reply + " name=",
        "reply round=1 ttl=1 from= rtt_us=5",
        "reply round=1 ttl=1 from 192.0.2.1 rtt_us=5",
        "round-end round=1 ttl=1",
        "reached round=1 ttl=1 from=192.0.2.1",
        "timeout round=1",
        // Numbers: one spelling only, and in range.
        "timeout round=1 ttl=01",
        "timeout round=+1 ttl=1",
        "timeout round=-1 ttl=1",
        "timeout round=0 ttl=1",
        "timeout round=1 ttl=0",
        "timeout round=1 ttl=256",
        "timeout round=18446744073709551616 ttl=1",
        "timeout round=1 ttl=1.0",
        "reply round=1 ttl=1 from=192.0.2.1 rtt_us=0x10",
        // Addresses: numeric, and whole.
        "reply round=1 ttl=1 from=router.example rtt_us=5",
        "reply round=1 ttl=1 from=192.0.2 rtt_us=5",
        "reply round=1 ttl=1 from=192.0.2.256 rtt_us=5",
        "reply round=1 ttl=1 from=192.0.02.1 rtt_us=5",
        "reply round=1 ttl=1 from=1:2:3:4:5:6:7 rtt_us=5",
        "reply round=1 ttl=1 from=1:2:3:4:5:6:7:8:9 rtt_us=5",
        "reply round=1 ttl=1 from=1::2::3 rtt_us=5",
        "reply round=1 ttl=1 from=12345::1 rtt_us=5",
        "reply round=1 ttl=1 from=fe80::1%eth0 rtt_us=5",
        "reply round=1 ttl=1 from=1.2.3.4::1 rtt_us=5",
        "reply round=1 ttl=1 from=1:2:3:4:5:6:7:1.2.3.4 rtt_us=5",
        // Names: printable ASCII.
        reply + " name=caf\xc3\xa9.example",
        reply + " name=" + std::string(256, 'n'),
        // Headers.
        header,
        header + " names=1 rounds=0",
        "probe 2 target=192.0.2.1 family=4 interval_ms=1000 rounds=0 max_ttl=30 timeout_ms=1000 names=1",
        "probe target=192.0.2.1 family=4 interval_ms=1000 rounds=0 max_ttl=30 timeout_ms=1000 names=1",
        "probe 1 target=192.0.2.1 family=5 interval_ms=1000 rounds=0 max_ttl=30 timeout_ms=1000 names=1",
        "probe 1 target=192.0.2.1 family=4 interval_ms=1000 rounds=0 max_ttl=0 timeout_ms=1000 names=1",
        "probe 1 target=192.0.2.1 family=4 interval_ms=1000 rounds=0 max_ttl=30 timeout_ms=1000 names=yes",
        "probe 1 target=host.example family=4 interval_ms=1000 rounds=0 max_ttl=30 timeout_ms=1000 names=1",
        // Error text: present, without blanks at either end or control characters.
        "error",
        "error ",
        "error  leading",
        "error trailing ",
        "error tab\there",
        "errors happen",
    };
    for (const std::string& line : cases) {
        SCOPED_TRACE(line);
        // ParseProbeLine returns an optional, and an empty one counts as false here.
        EXPECT_FALSE(ParseProbeLine(line));
    }
    // The line most of these were cut from is itself fine.
    EXPECT_TRUE(ParseProbeLine(reply));
    // Adding names=1 is enough to make the header valid. A second copy of rounds= (one of the
    // cases) is still refused.
    EXPECT_TRUE(ParseProbeLine(header + " names=1"));
}

// A version comes back whenever the line starts with "probe", one blank and a plain decimal
// number, whatever follows. "probe 2 ..." gives 2 here, although ParseProbeLine refuses that line.
// A leading zero ("01"), a missing number, or a longer word such as "probes" gives nullopt.
TEST(ProbeLine, VersionOfAFirstLineIsToldWhateverItIs)
{
    // clang-format off
    const struct {
        const char* line;
        std::optional<uint64_t> version;
    } cases[] = {
        {"probe 1 target=192.0.2.1 family=4 interval_ms=1000 rounds=0 max_ttl=30 timeout_ms=1000 names=1", 1},
        {"probe 2 path=192.0.2.1,192.0.2.9", 2},
        {"probe 17", 17},
        {"probe", std::nullopt},
        {"probe x", std::nullopt},
        {"probe 01 target=192.0.2.1", std::nullopt},
        {"probes 1", std::nullopt},
        {"reply round=1 ttl=1 from=192.0.2.1 rtt_us=5", std::nullopt},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ProbeLineVersion(c.line), c.version);
    }
}
