#include "locator/range_index.h"

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

RangeIndex4 Small()
{
    RangeIndex4 index;
    index.Add(0, 9, {false, "AA", "Aaland"});
    index.Add(10, 10, {true, "", "Loopback"});
    index.Add(20, 29, {false, "AA", "Aaland"});
    index.Add(0x00010000, 0x0001FFFF, {false, "BB", "Bee"});  // across a 16-bit bucket
    index.Add(0xFFFFFFF0, 0xFFFFFFFF, {false, "CC", "Cee"});
    index.Seal();
    return index;
}

}  // namespace

TEST(RangeIndex, FindsTheHoldingRowAcrossBuckets)
{
    const RangeIndex4 index = Small();
    // Rows 2, 4 and 6 are the gaps between ranges.
    constexpr size_t none = RangeIndex4::none;
    const std::pair<uint32_t, size_t> cases[] = {
        {0, 0},
        {9, 0},
        {10, 1},
        {11, none},
        {19, none},
        {20, 3},
        {29, 3},
        {30, none},
        {0xFFFF, none},
        {0x10000, 5},
        {0x1FFFF, 5},
        {0x20000, none},
        {0x12345678, none},  // a bucket with no row of its own
        {0xFFFFFFEF, none},
        {0xFFFFFFF0, 7},
        {0xFFFFFFFF, 7},
    };
    for (const auto& [key, row] : cases)
        EXPECT_EQ(index.Find(key), row) << key;
    EXPECT_EQ(index.Size(), 8u);
    EXPECT_EQ(index.Answer(1), (RangeAnswer{true, "", "Loopback"}));
    EXPECT_EQ(index.Answer(0), index.Answer(3));
    EXPECT_EQ(index.End(3), 29u);
    EXPECT_EQ(index.End(5), 0x1FFFFu);
    EXPECT_EQ(index.End(7), 0xFFFFFFFFu);
}

TEST(RangeIndex, PacksAndRefusesDamagedBytes)
{
    const std::string packed = Small().Pack();
    const std::optional<RangeIndex4> back = RangeIndex4::Unpack(packed);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Size(), 8u);
    EXPECT_EQ(back->Find(0x12345), 5u);
    EXPECT_EQ(back->Find(15), RangeIndex4::none);
    EXPECT_EQ(back->Answer(7).name, "Cee");
    EXPECT_FALSE(RangeIndex6::Unpack(packed)) << "another family's index";

    std::string unordered = packed;
    std::swap(unordered[16], unordered[20]);  // begins 0 and 10 swapped: rows no longer in order
    std::string badAnswer = packed;
    badAnswer[16 + 8 * 4] = 9;  // the first row's answer number past the end
    for (const std::string& bad : {packed.substr(0, packed.size() - 1), packed + "x", std::string(), unordered,
                                   badAnswer, std::string(packed).replace(0, 1, "X")})
        EXPECT_FALSE(RangeIndex4::Unpack(bad));
    const auto checksum = [](std::string_view bytes) {
        PackedChecksum sum;
        sum.Add(bytes);
        return sum.Value();
    };
    EXPECT_NE(checksum(packed), checksum(unordered));
    // Words that go to different sums still count in order.
    EXPECT_NE(checksum("AAAAAAAABBBBBBBB"), checksum("BBBBBBBBAAAAAAAA"));
    // Fed in pieces, the same as in one.
    PackedChecksum pieces;
    for (size_t at = 0; at < packed.size(); at += 3)
        pieces.Add(std::string_view(packed).substr(at, 3));
    EXPECT_EQ(pieces.Value(), checksum(packed));
    EXPECT_EQ(ChecksumText(0x0123456789abcdefULL), "0123456789abcdef");

    RangeIndex6 six;
    six.Add({0x2001000000000000ULL, 0}, {0x2001000000000000ULL, UINT64_MAX}, {false, "DD", "Dee"});
    six.Seal();
    const std::optional<RangeIndex6> sixBack = RangeIndex6::Unpack(six.Pack());
    ASSERT_TRUE(sixBack);
    EXPECT_EQ(sixBack->Size(), 3u);
    EXPECT_EQ(sixBack->Find({0, 1}), RangeIndex6::none);
    EXPECT_EQ(sixBack->Find({0x2001000000000000ULL, 5}), 1u);
    EXPECT_EQ(sixBack->End(2), (Ipv6Number{UINT64_MAX, UINT64_MAX}));
    EXPECT_EQ(sixBack->Find({0x2001000000000001ULL, 0}), RangeIndex6::none);
}

// AS ranges: an AS on several ranges packs its organisation once, and a row pointing into the
// middle of an answer is refused like any damage.
TEST(RangeIndex, AsRangesShareTheirAnswers)
{
    AsIndex4 index;
    const AsAnswer example{64500, "Example, \"Big\" Inc."};
    index.Add(10, 19, example);
    index.Add(20, 29, AsAnswer{4200000000u, ""});
    index.Add(40, 49, example);
    index.Seal();
    const std::string packed = index.Pack();
    const std::optional<AsIndex4> back = AsIndex4::Unpack(packed);
    ASSERT_TRUE(back);
    EXPECT_FALSE(RangeIndex4::Unpack(packed)) << "another kind's index";
    // Rows 0, 3 and 5 are gaps.
    ASSERT_EQ(back->Size(), 6u);
    EXPECT_EQ(back->Find(25), 2u);
    EXPECT_EQ(back->Find(35), AsIndex4::none);
    EXPECT_EQ(back->Answer(1), example);
    EXPECT_EQ(back->Answer(4), example);
    EXPECT_EQ(back->Answer(2), (AsAnswer{4200000000u, ""}));
    EXPECT_EQ(back->End(4), 49u);
    // Header, six begins, six references, then two answers (6 + 19 and 6 bytes, padded to 32).
    EXPECT_EQ(packed.size(), 16u + 24 + 24 + 32);

    // Row 2's reference moved one byte into its answer: after the 16-byte header and the six
    // begins, four bytes a row.
    std::string inside = packed;
    ++inside[16 + 24 + 2 * 4];
    EXPECT_FALSE(AsIndex4::Unpack(inside));
}
