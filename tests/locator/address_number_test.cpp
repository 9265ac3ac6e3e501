/*
 * Tests the address helpers. CharCount gives the total length covered by the non-overlapping,
 * case-sensitive occurrences of a substring, as a 16-bit count that throws OverflowError past
 * 32767. AddressNumber folds exactly four dot-separated parts into p1*16777216 + p2*65536 + p3*256
 * + p4. Each part is read like a leading integer: blanks skipped, an optional sign, then digits;
 * an empty or non-numeric part counts as 0. AddressKey accepts only whole numbers from 0 to
 * 4294967295. Each text helper is checked on both QString and std::string_view.
 */
#include "locator/address_text.h"
#include "platform/checked.h"

#include <QString>

#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>

using namespace quorvane;

TEST(CharCount, LengthRemovedByEveryOccurrence)
{
    struct Case {
        const char* text;
        const char* substring;
        int16_t expected;
    };
    // The count is occurrences times substring length: "aaaa" holds "aa" twice, giving 4. "xyxyx"
    // holds "xyx" once, since scanning resumes after a match, giving 3.
    const Case cases[] = {
        {"1.2.3.4", ".", 3}, {"", ".", 0},      {"abc", "", 0},  // empty substring
        {"aaa", "aa", 2},  // one occurrence: no overlap, counted in characters
        {"aaaa", "aa", 4},   {"a.B.b", "b", 1},  // case-sensitive
        {"xyxyx", "xyx", 3},  // left to right, the second would overlap
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CharCount(QString::fromUtf8(c.text), QString::fromUtf8(c.substring)), c.expected)
            << c.text << " / " << c.substring;
        EXPECT_EQ(CharCount(std::string_view(c.text), std::string_view(c.substring)), c.expected)
            << c.text << " / " << c.substring;
    }
}

TEST(CharCount, CountAbove32767Overflows)
{
    EXPECT_EQ(CharCount(QString(32767, u'.'), QStringLiteral(".")), 32767);
    // 32768 one-character matches exceed the 16-bit range.
    EXPECT_THROW(CharCount(QString(32768, u'.'), QStringLiteral(".")), OverflowError);
    // 16384 matches of two characters give 32768, so the product overflows while the match count
    // alone would not.
    EXPECT_THROW(CharCount(std::string(32768, 'x'), std::string_view("xx")), OverflowError);
    // The overflow is thrown here rather than nullopt being returned.
    EXPECT_THROW(AddressNumber(std::string(40000, '.')), OverflowError);
}

TEST(AddressNumber, PartsReadFromTheirStart)
{
    struct Case {
        const char* address;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"1.2.3.4", 16909060.0},
        {"0.0.0.0", 0.0},
        {"255.255.255.255", 4294967295.0},
        {"192.168.001.010", 3232235786.0},
        {" 10 . 0 .\t0 . 1 ", 167772161.0},
        {"1.2.3.", 16909056.0},  // empty fourth part
        {"...", 0.0},
        {"a.b.c.d", 0.0},
        {"0.0.0.300", 300.0},  // parts above 255 as they are
        {"-1.0.0.0", -16777216.0},  // and negative ones
        {"+1.2x.3 4.4.5e1", std::nullopt},
        {"+1.2x.3 4.4e1", 16909060.0},  // sign, then digits until anything else
        {"1.- 2.3.4", 16777988.0},  // a blank after the sign ends the number
        {"1.2.3", std::nullopt},
        {"1.2.3.4.5", std::nullopt},
        {"", std::nullopt},
        {"host.example", std::nullopt},
        {"300.0.0.0", 5033164800.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AddressNumber(QString::fromUtf8(c.address)), c.expected) << c.address;
        EXPECT_EQ(AddressNumber(std::string_view(c.address)), c.expected) << c.address;
    }
}

TEST(AddressNumber, OnlyIntegersInTheAddressSpaceAreKeys)
{
    // Both ends of the range are accepted, and one past the top is refused.
    EXPECT_EQ(AddressKey(0.0), 0u);
    EXPECT_EQ(AddressKey(4294967295.0), 4294967295u);
    EXPECT_EQ(AddressKey(4294967296.0), std::nullopt);
    EXPECT_EQ(AddressKey(-1.0), std::nullopt);
    EXPECT_EQ(AddressKey(0.5), std::nullopt);
    EXPECT_EQ(AddressKey(std::nan("")), std::nullopt);
}
