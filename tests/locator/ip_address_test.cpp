/*
 * Checks the address text parser and the formatters. ParseAddress returns an optional IpAddress
 * holding a v6 flag plus either a 32-bit number or a 128-bit number in two halves. FormatIpv4 and
 * FormatIpv6 write canonical text, and Ipv6Bytes and Ipv6FromBytes convert to and from 16 bytes.
 * The IPv6 format cases are parsed back, so formatting and parsing are held to each other.
 */
#include "locator/ip_address.h"

#include <string>

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// Aggregates in field order: the family flag, the IPv4 number, then the IPv6 halves, left zero for
// the family not in use.
IpAddress V4(uint32_t a)
{
    return {false, a, {}};
}
IpAddress V6(uint64_t hi, uint64_t lo)
{
    return {true, 0, {hi, lo}};
}

}  // namespace

TEST(IpAddress, ParsesEveryTextualFormAndNothingElse)
{
    struct Case {
        std::string text;
        std::optional<IpAddress> expected;
    };
    const Case cases[] = {
        {"1.2.3.4", V4(0x01020304)},
        {"0.0.0.0", V4(0)},
        {"255.255.255.255", V4(0xFFFFFFFF)},
        {"192.168.001.010", V4(0xC0A8010A)},  // leading zeros allowed
        {"000000001.2.3.4", V4(0x01020304)},
        {"256.1.1.1", std::nullopt},
        {"1.2.3.4.5", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1.2.3.", std::nullopt},
        {" 1.2.3.4", std::nullopt},
        {"1.2.3.4 ", std::nullopt},
        {"+1.2.3.4", std::nullopt},
        {"a.b.c.d", std::nullopt},
        {"...", std::nullopt},
        {"0x1.2.3.4", std::nullopt},
        {"99999999999999999999.1.1.1", std::nullopt},
        {"", std::nullopt},
        {std::string("1.2.3.4\0", 8), std::nullopt},
        {"\xff.1.1.1", std::nullopt},
        // IPv6
        {"::", V6(0, 0)},
        {"::1", V6(0, 1)},
        {"2001:db8::1", V6(0x20010DB800000000ULL, 1)},
        {"2001:0DB8:0000:0000:0000:0000:0000:0001", V6(0x20010DB800000000ULL, 1)},
        {"2001:db8:0:0:0:0:0:1", V6(0x20010DB800000000ULL, 1)},
        {"1::", V6(0x0001000000000000ULL, 0)},
        {"1:2:3:4:5:6:7::", V6(0x0001000200030004ULL, 0x0005000600070000ULL)},
        {"::2:3:4:5:6:7:8", V6(0x0000000200030004ULL, 0x0005000600070008ULL)},
        {"64:ff9b::192.0.2.1", V6(0x0064FF9B00000000ULL, 0xC0000201)},
        {"fe80::1%eth0", V6(0xFE80000000000000ULL, 1)},
        {"fe80::1%25", V6(0xFE80000000000000ULL, 1)},
        {"::ffff:1.2.3.4", V4(0x01020304)},  // IPv4-mapped: looked up as IPv4
        {"::FFFF:102:304", V4(0x01020304)},
        {"0:0:0:0:0:ffff:1.2.3.4", V4(0x01020304)},
        {"::ffff:999.1.1.1", std::nullopt},
        {"fe80::1%", std::nullopt},
        {"fe80::1%eth 0", std::nullopt},
        {"1:2:3:4:5:6:7:8:9", std::nullopt},
        {"1:2:3:4:5:6:7", std::nullopt},
        {"1::2::3", std::nullopt},
        {":::", std::nullopt},
        {":1::", std::nullopt},
        {"1:", std::nullopt},
        {"12345::", std::nullopt},
        {"g::", std::nullopt},
        {"1.2.3.4::", std::nullopt},
        {"::1.2.3.4:5", std::nullopt},
        {"1:2:3:4:5:6:7:1.2.3.4", std::nullopt},
        {"1:2:3:4:5:6:1.2.3.4", V6(0x0001000200030004ULL, 0x0005000601020304ULL)},
        {std::string(10000, ':'), std::nullopt},
        {std::string(10000, '1'), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseAddress(c.text), c.expected) << c.text;
}

TEST(IpAddress, FormatsCanonically)
{
    EXPECT_EQ(FormatIpv4(0x01020304), "1.2.3.4");
    EXPECT_EQ(FormatIpv4(0xFFFFFFFF), "255.255.255.255");
    // The longest zero run becomes ::, a lone zero group stays 0, and hex is lower case. For
    // {0x20010DB800000001, 1} the groups are 2001 db8 0 1 0 0 0 1; the run of three zeros wins
    // over the single one, giving 2001:db8:0:1::1.
    const std::pair<Ipv6Number, const char*> cases[] = {
        {{0, 0}, "::"},
        {{0, 1}, "::1"},
        {{0x20010DB800000000ULL, 1}, "2001:db8::1"},
        {{0x20010DB800000001ULL, 0x0000000000000001ULL}, "2001:db8:0:1::1"},  // the first of equal runs
        {{0x20010DB800010000ULL, 0x0001000100010001ULL}, "2001:db8:1:0:1:1:1:1"},  // one zero stays
        {{0xFFFFFFFFFFFFFFFFULL, 0xFFFFFFFFFFFFFFFFULL}, "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"},
        {{0x0001000000000000ULL, 0}, "1::"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(FormatIpv6(number), text);
        // Each canonical text must parse back to the same two halves.
        EXPECT_EQ(ParseIpv6(text), number) << text;
    }
    unsigned char bytes[16];
    // Bytes are big-endian: the high half's top byte 0x01 lands in bytes[0] and the low half's
    // bottom byte 0x10 in bytes[15].
    Ipv6Bytes({0x0102030405060708ULL, 0x090A0B0C0D0E0F10ULL}, bytes);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[15], 16);
    EXPECT_EQ(Ipv6FromBytes(bytes), (Ipv6Number{0x0102030405060708ULL, 0x090A0B0C0D0E0F10ULL}));
}
