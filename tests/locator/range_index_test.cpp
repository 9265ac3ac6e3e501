#include "locator/range_index.h"

#include <algorithm>
#include <cstring>
#include <vector>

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

uint64_t ChecksumOf(std::string_view bytes)
{
    PackedChecksum sum;
    sum.Add(bytes);
    return sum.Value();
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

    // Laid out wrongly: refused whatever the checksum. The bucket table ends the bytes: the
    // first row of each of the 65536 buckets, the row count, 4 bytes of padding.
    const size_t buckets = packed.size() - 65537 * 4 - 4;
    const auto bucket = [&](std::string bytes, size_t high, uint32_t row) {
        std::memcpy(bytes.data() + buckets + high * 4, &row, 4);
        return bytes;
    };
    std::string notLowest = packed;
    notLowest[16] = 1;  // the first row no longer begins at address 0
    for (const std::string& bad :
         {packed.substr(0, packed.size() - 8), packed + std::string(8, '\0'), std::string(),
          std::string(packed).replace(0, 1, "X"), notLowest, bucket(packed, 1, 0),  // bucket 0 would be empty
          bucket(packed, 2, 9),  // past the rows
          bucket(packed, 0x8000, 1)})  // before the bucket ahead of it
        EXPECT_FALSE(RangeIndex4::Unpack(bad));

    // Damage laid out rightly is what the checksum tells: rows out of order, an answer that
    // no row's reference starts.
    std::string unordered = packed;
    std::swap(unordered[20], unordered[24]);  // begins 10 and 11 swapped
    std::string badAnswer = packed;
    badAnswer[16 + 8 * 4] = 9;  // the first row's answer: into the middle of another
    for (const std::string& damaged : {unordered, badAnswer}) {
        uint64_t sum = 0;
        const std::optional<RangeIndex4> read = RangeIndex4::View(damaged, nullptr, sum);
        ASSERT_TRUE(read);
        EXPECT_NE(sum, ChecksumOf(packed));
        // and its lookups stay inside the bytes (the sanitizers see to it)
        for (const uint32_t key : {0u, 10u, 0x12345u, 0xFFFFFFFFu}) {
            const size_t row = read->Find(key);
            if (row != RangeIndex4::none) {
                EXPECT_LE(read->Answer(row).name.size(), 255u);
            }
        }
    }
    // Words that go to different sums still count in order.
    EXPECT_NE(ChecksumOf("AAAAAAAABBBBBBBB"), ChecksumOf("BBBBBBBBAAAAAAAA"));
    // Fed in pieces, the same as in one.
    PackedChecksum pieces;
    for (size_t at = 0; at < packed.size(); at += 3)
        pieces.Add(std::string_view(packed).substr(at, 3));
    EXPECT_EQ(pieces.Value(), ChecksumOf(packed));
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

// IPv6: ranges crowded under one value of the high 16 bits are split into buckets by the bits
// after them, and every key still finds its row, whichever bucket it falls in; groups that do
// not place every key in a bucket of the table, in order, are refused.
TEST(RangeIndex, Ipv6GroupsSplitCrowdedRanges)
{
    RangeIndex6 six;
    std::vector<std::pair<Ipv6Number, Ipv6Number>> ranges;
    for (uint64_t i = 0; i < 200; ++i)  // a /24 each, every third one left out: 2a01:0:: up
        if (i % 3 != 2)
            ranges.push_back({{0x2a01000000000000ULL + (i << 40), 0},
                              {0x2a01000000000000ULL + (i << 40) + 0xFFFFFFFFFF, UINT64_MAX}});
    ranges.push_back({{0x2a02000000000000ULL, 0}, {0x2a02000000000000ULL, 41}});  // alone under 2a02
    for (const auto& [begin, end] : ranges)
        six.Add(begin, end, {false, "DD", "Dee"});
    six.Seal();
    const std::string packed = six.Pack();
    const std::optional<RangeIndex6> back = RangeIndex6::Unpack(packed);
    ASSERT_TRUE(back);
    size_t wrong = 0;
    for (const auto& [begin, end] : ranges) {
        for (const Ipv6Number& key : {begin, end, Ipv6Number{begin.hi, std::min<uint64_t>(end.lo, 12345)}}) {
            const size_t row = back->Find(key);
            wrong += row == RangeIndex6::none || !(back->Begin(row) == begin) || !(back->End(row) == end);
        }
        // Just past it: the next range, or a gap.
        const Ipv6Number after{end.lo == UINT64_MAX ? end.hi + 1 : end.hi, end.lo + 1};
        wrong += back->Find(after) != RangeIndex6::none && !(back->Begin(back->Find(after)) == after);
    }
    EXPECT_EQ(wrong, 0u);
    EXPECT_EQ(back->Find({0x2a01000000000000ULL + (2ULL << 40), 7}), RangeIndex6::none);
    EXPECT_EQ(back->Find({0x2a00ffffffffffffULL, UINT64_MAX}), RangeIndex6::none);
    // The groups follow the answers (one, 8 bytes): 2a01's split, 2a02's buckets right after.
    const size_t groupsAt = 16 + back->Size() * 16 + ((back->Size() * 2 + 7) & ~size_t{7}) + 8;
    const auto group = [&](size_t high) {
        uint32_t g;
        std::memcpy(&g, packed.data() + groupsAt + high * 4, 4);
        return g;
    };
    ASSERT_GT(group(0x2a01) & 63, 0u);
    ASSERT_EQ(group(0x2a02) >> 6, (group(0x2a01) >> 6) + (1u << (group(0x2a01) & 63)));
    // and its 134 ranges (with the gaps between, 200 rows) spread over its buckets, a few each.
    size_t most = 0;
    for (size_t bucket = group(0x2a01) >> 6; bucket < group(0x2a02) >> 6; ++bucket) {
        uint32_t first, next;
        std::memcpy(&first, packed.data() + groupsAt + (65536 + bucket) * 4, 4);
        std::memcpy(&next, packed.data() + groupsAt + (65536 + bucket + 1) * 4, 4);
        most = std::max<size_t>(most, next - first);
    }
    EXPECT_LE(most, 8u);
    // A bucket more or less, one out of place, a split too fine, buckets past the table.
    const std::pair<size_t, uint32_t> damage[] = {{0x2a01, group(0x2a01) + 1},
                                                  {0x2a01, group(0x2a01) - 1},
                                                  {0x2a01, group(0x2a01) + 64},
                                                  {0x2a01, (group(0x2a01) & ~63u) | 49},
                                                  {0xffff, group(0xffff) + 1}};
    for (const auto& [high, damaged] : damage) {
        std::string bad = packed;
        std::memcpy(bad.data() + groupsAt + high * 4, &damaged, 4);
        EXPECT_FALSE(RangeIndex6::Unpack(bad)) << high << " " << damaged;
    }
}

// A joint index keeps both references in each row and no answer bytes; a piece with neither is
// a gap.
TEST(RangeIndex, JointRowsHoldBothReferences)
{
    JointIndex4 joint;
    joint.Add(10, 19, {7, 40});
    joint.Add(20, 29, {BothRefs::none, 40});
    joint.Add(30, 39, {});
    joint.Add(40, 49, {3, BothRefs::none});
    joint.Seal();
    const std::string packed = joint.Pack();
    const std::optional<JointIndex4> back = JointIndex4::Unpack(packed);
    ASSERT_TRUE(back);
    EXPECT_FALSE(AsIndex4::Unpack(packed)) << "another kind's index";
    EXPECT_EQ(back->Answer(back->Find(15)), (BothRefs{7, 40}));
    EXPECT_EQ(back->Answer(back->Find(25)), (BothRefs{BothRefs::none, 40}));
    EXPECT_EQ(back->Find(35), JointIndex4::none);
    EXPECT_EQ(back->Answer(back->Find(49)), (BothRefs{3, BothRefs::none}));
    EXPECT_EQ(back->Find(50), JointIndex4::none);
    // Header, six rows (gaps below 10, at 30 and from 50 among them) of a begin and an 8-byte
    // reference, no answers, the buckets.
    EXPECT_EQ(back->Size(), 6u);
    EXPECT_EQ(packed.size(), 16u + 24 + 48 + 65537 * 4 + 4);
}

// AS ranges: an AS on several ranges packs its organisation once, and a row pointing into the
// middle of an answer is damage the checksum tells.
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
    // Header, six begins, six references, two answers (8 + 7 + 19 and 8 + 12 bytes, padded to
    // 56), then the first row of each of the 65536 buckets and the row count.
    EXPECT_EQ(packed.size(), 16u + 24 + 24 + 56 + 65537 * 4 + 4);
    // The fields as a tab-separated line has them, only where nothing needs escaping.
    EXPECT_EQ(back->Answer(1).tabbed, "");
    EXPECT_EQ(back->Answer(2).tabbed, "\t4200000000\t");

    // Row 2's reference moved into its answer, or past them all: the checksum tells, and the
    // organisation read stays inside the bytes.
    for (const uint32_t ref : {1u, 0xFFFFFFFEu}) {
        std::string moved = packed;
        std::memcpy(moved.data() + 16 + 24 + 2 * 4, &ref, 4);
        uint64_t sum = 0;
        const std::optional<AsIndex4> read = AsIndex4::View(moved, nullptr, sum);
        ASSERT_TRUE(read);
        EXPECT_NE(sum, ChecksumOf(packed));
        const AsAnswer answer = read->Answer(2);
        for (const std::string_view view : {answer.organisation, answer.tabbed}) {
            EXPECT_GE(view.data(), moved.data());
            EXPECT_LE(view.data() + view.size(), moved.data() + moved.size());
        }
    }
}
