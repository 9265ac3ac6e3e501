#pragma once
// Every range of one address family, ordered, each with its answer: the flattened country ranges
// with the special-purpose ones, or the AS ranges. The generator packs it into GPS.db after the
// tables it mirrors; a lookup reads the packed bytes where they lie, mapped from the file, instead
// of asking the tables row by row.

#include "locator/ip_address.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace quorvane {

// Answers are views into the index that gives them. Each kind packs itself; its bytes are also
// what tells two answers apart, and Ref says how far into the packed answers a row can point.
struct RangeAnswer {
    using Ref = uint16_t;  // a few hundred countries and blocks
    static constexpr bool inRef = false;
    static constexpr uint32_t magic = 0x35585651;  // "QVX5"
    bool special = false;  // name is a special-purpose block's, code is empty
    std::string_view code;
    std::string_view name;
    friend bool operator==(const RangeAnswer&, const RangeAnswer&) = default;

    // Throws std::length_error for a code or name longer than 255 bytes.
    void AppendPacked(std::string& out) const;
    // The answer at at, in an index's bytes: no bounds to check on a lookup. Into any answer with
    // the same views, written there directly: filled in a copy and copied over, each view
    // waited for its two halves to reach memory and come back as one.
    template <typename To>
    static void ReadChecked(const char* at, To& to)
    {
        const auto size = [&](size_t i) { return static_cast<size_t>(static_cast<unsigned char>(at[i])); };
        to.special = at[0] == 1;
        to.code = {at + 3, size(1)};
        to.name = {at + 3 + size(1), size(2)};
    }
    // The most bytes an answer's views reach past its start, whatever its bytes say.
    static constexpr size_t longest = 3 + 2 * UINT8_MAX;
};

struct AsAnswer {
    using Ref = uint32_t;  // organisations take megabytes
    static constexpr bool inRef = false;
    static constexpr uint32_t magic = 0x33535651;  // "QVS3"
    uint32_t number = 0;
    std::string_view organisation;
    // The number's digits and the organisation, each after a tab, as a tab-separated line has
    // them; empty unless the organisation is printable ASCII with no backslash or quote, which
    // no writer escapes. A bulk run copies it in one piece: rendering each line's anew cost
    // more than the AS's lookup. Packed, not compared.
    std::string_view tabbed = {};
    friend bool operator==(const AsAnswer& a, const AsAnswer& b)
    {
        return a.number == b.number && a.organisation == b.organisation;
    }

    // Throws std::length_error for an organisation longer than 65535 bytes.
    void AppendPacked(std::string& out) const;
    template <typename To>
    static void ReadChecked(const char* at, To& to)
    {
        const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(at[i])); };
        const size_t size = byte(4) | byte(5) << 8, digits = byte(6);
        to.number = byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
        to.organisation = {at + 10 + digits, size};
        to.tabbed = {at + 8, byte(7) == 1 ? 2 + digits + size : 0};
    }
    static constexpr size_t longest = 10 + UINT8_MAX + UINT16_MAX;
};

// A row of the joint index: where in its answers (a copy of the country index's, then of the AS
// index's) lie the country or block and the AS of the addresses it holds, none for neither. Held
// in the row's reference itself: one search of the joint index gives a batch both answers, where
// searching each index cost the AS's answer more than a country-only run spends on an address.
struct BothRefs {
    using Ref = uint64_t;
    static constexpr bool inRef = true;
    static constexpr uint32_t magic = 0x32425651;  // "QVB2"
    static constexpr uint32_t none = UINT32_MAX;
    static constexpr size_t longest = AsAnswer::longest;
    uint32_t country = none;
    uint32_t as = none;
    friend bool operator==(const BothRefs&, const BothRefs&) = default;

    // Both none: the gap's reference.
    uint64_t ToRef() const { return country | uint64_t{as} << 32; }
    template <typename To>
    static void FromRef(uint64_t ref, To& to)
    {
        to.country = static_cast<uint32_t>(ref);
        to.as = static_cast<uint32_t>(ref >> 32);
    }
};

// 64 bits over little-endian words, fed in pieces of any length. The words go round four sums
// that the processor works on side by side: one sum, each word waiting for the one before, made
// checking an index at open cost as much as copying it.
class PackedChecksum {
public:
    void Add(std::string_view bytes);
    uint64_t Value() const;

private:
    void Word(const void* bytes);

    uint64_t h_[4] = {0xcbf29ce484222325ULL, 0xcbf29ce484222325ULL, 0xcbf29ce484222325ULL, 0xcbf29ce484222325ULL};
    size_t next_ = 0;  // the sum the next word goes to
    unsigned char carry_[8] = {};
    size_t carried_ = 0;
};

// As meta holds it: 16 lower-case hex digits.
std::string ChecksumText(uint64_t checksum);

// The bucket a key falls in. IPv4: its high 16 bits. IPv6: the group of its high 16 bits, which
// groups holds (the group's first bucket, shifted left 6, and how many of the bits after the 16
// split it further). Nearly all IPv6 ranges lie under a few dozen values of the high 16 bits:
// searched whole, half the lookups of a bulk run took twelve steps or more; split, half take
// five or fewer. Buckets follow key order either way.
inline size_t RangeBucket(uint32_t key, const uint32_t*)
{
    return key >> 16;
}
inline size_t RangeBucket(const Ipv6Number& key, const uint32_t* groups)
{
    const uint32_t group = groups[key.hi >> 48];
    // The next bits, none when the group has one bucket: shifted in two steps, never by 64.
    return (group >> 6) + static_cast<size_t>(((key.hi << 16) >> 1) >> (63 - (group & 63)));
}
inline uint32_t RangeKeyBefore(uint32_t k)
{
    return k - 1;
}
inline Ipv6Number RangeKeyBefore(const Ipv6Number& k)
{
    return {k.lo == 0 ? k.hi - 1 : k.hi, k.lo - 1};
}
// The key after k, which is not the highest.
inline uint32_t RangeKeyAfter(uint32_t k)
{
    return k + 1;
}
inline Ipv6Number RangeKeyAfter(const Ipv6Number& k)
{
    return {k.lo == UINT64_MAX ? k.hi + 1 : k.hi, k.lo + 1};
}
template <typename Key>
Key RangeKeyTop()
{
    if constexpr (std::is_same_v<Key, uint32_t>)
        return UINT32_MAX;
    else
        return {UINT64_MAX, UINT64_MAX};
}

template <typename Key, typename Value = RangeAnswer>
class RangeIndex {
public:
    static constexpr size_t none = SIZE_MAX;

    // Rows must come ordered by begin, disjoint, with begin <= end. Throws std::length_error for
    // an answer too long to pack, or answers too many for a row to point to.
    void Add(Key begin, Key end, const Value& answer);
    // Packs answer now if it is not packed yet, as Add would: answers placed before the rows come
    // first, in the order placed, and those a lookup meets most can share a few cache lines.
    void Place(const Value& answer) { RefOf(answer); }
    // After the last Add, before the first Find.
    void Seal();

    // The row holding key, or none.
    size_t Find(Key key) const { return Answered(Search(key)); }
    // Find in two steps: the row whose range or gap holds key; that row, or none for a gap.
    // Inline, as the fetches below: a batch takes each step for every address, and the calls
    // cost about as much as the steps.
    size_t Search(Key key) const
    {
        // begins_[0] is the lowest address, so the row before the first greater begin exists.
        const size_t bucket = RangeBucket(key, groups_);
        const size_t first = firstOf_[bucket], end = firstOf_[bucket + 1];
        if constexpr (std::is_same_v<Key, uint32_t>) {
            // Halved without a branch on the keys: a bucket's keys send a search either way at
            // random, and each wrong guess cost more than the comparison. (Not for IPv6: its
            // two-word comparison branches anyway, and the measured runs were slower.)
            size_t n = end - first;
            if (n == 0)
                return first - 1;
            const Key* base = begins_ + first;
            for (; n > 1; n -= n / 2)
                base = base[n / 2] <= key ? base + n / 2 : base;
            // base: the last begin at or below key, or the bucket's first when none is.
            return static_cast<size_t>(base - begins_) - (key < *base ? 1 : 0);
        } else {
            const Key* after = std::upper_bound(begins_ + first, begins_ + end, key);
            return static_cast<size_t>(after - begins_) - 1;
        }
    }
    size_t Answered(size_t row) const { return refs_[row] == gap ? none : row; }
    // For a batch of lookups, in this order, each over the whole batch before the next: each
    // starts fetching what the following one reads, so the batch's cache misses overlap instead
    // of coming one after another. FetchRow takes what Search gave; FetchAnswer, Answered's.
    void FetchBucket(Key key) const { __builtin_prefetch(&firstOf_[RangeBucket(key, groups_)]); }
    // The lines a search of the bucket reads first: its middle and its ends. With bounds, those
    // of an empty bucket too, where Begin and End read.
    void FetchBegins(Key key, bool bounds) const
    {
        const size_t bucket = RangeBucket(key, groups_);
        const size_t first = firstOf_[bucket], end = firstOf_[bucket + 1];
        if (end > first) {
            __builtin_prefetch(&begins_[first]);
            __builtin_prefetch(&begins_[first + (end - first) / 2]);
            __builtin_prefetch(&begins_[end - 1]);
        } else if (bounds) {
            __builtin_prefetch(&begins_[first]);
        }
    }
    void FetchRow(size_t row, bool bounds) const
    {
        __builtin_prefetch(&refs_[row]);
        if (bounds && row + 1 < rows_)
            __builtin_prefetch(&begins_[row + 1]);  // where End reads
    }
    void FetchAnswer(size_t row) const
    {
        if constexpr (Value::inRef)
            return;
        if (row != none)
            FetchAt(refs_[row]);
    }
    // Rows, counting the gaps between ranges.
    size_t Size() const { return rows_; }
    Key Begin(size_t row) const { return begins_[row]; }
    Key End(size_t row) const { return row + 1 < rows_ ? RangeKeyBefore(begins_[row + 1]) : RangeKeyTop<Key>(); }
    // Views into this index. Not for a gap's row.
    Value Answer(size_t row) const
    {
        Value answer;
        AnswerTo(row, answer);
        return answer;
    }
    // The same into any answer with the same members.
    template <typename To>
    void AnswerTo(size_t row, To& to) const
    {
        // Never past the answers, and the bytes after them are longer than any answer: a
        // reference that the checksum let through but no generator wrote still reads inside.
        if constexpr (Value::inRef)
            Value::FromRef(refs_[row], to);
        else
            AnswerAt(refs_[row], to);
    }
    // The answer of kind Kind at a reference into the answers, and fetching it: for a joint
    // index's references. Clamped as Answer is.
    template <typename Kind = Value, typename To>
    void AnswerAt(uint64_t ref, To& to) const
    {
        Kind::ReadChecked(answers_ + std::min<uint64_t>(ref, answerBytes_), to);
    }
    void FetchAt(uint64_t ref) const
    {
        const char* at = answers_ + std::min<uint64_t>(ref, answerBytes_);
        __builtin_prefetch(at);
        __builtin_prefetch(at + 63);  // an answer with an organisation can cross into the next line
    }
    // The packed answers, and for an index whose rows hold their references, answers packed
    // elsewhere added to its own: where they begin. Before Seal.
    std::string_view AnswerBytes() const { return {answers_, answerBytes_}; }
    uint64_t AddAnswerBytes(std::string_view packed);
    // A row's reference: its answer's place, a joint index's both.
    typename Value::Ref RefAt(size_t row) const { return refs_[row]; }

    // The bytes the index reads: what a generator stores.
    std::string Pack() const { return std::string(bytes_); }
    // The index that bytes hold, read where they lie, with no copy: keep owns them, and the
    // index and its copies hold on to it. Sets checksum to the checksum of the bytes, which the
    // caller compares with the one it expects: only that tells damaged rows or answers. nullopt
    // when the bytes are not laid out as an index of this family and kind.
    static std::optional<RangeIndex> View(std::string_view bytes, std::shared_ptr<const void> keep, uint64_t& checksum);
    // The same from a copy of bytes, which need not outlive the call.
    static std::optional<RangeIndex> Unpack(std::string_view bytes);

private:
    using Ref = typename Value::Ref;
    static constexpr Ref gap = static_cast<Ref>(-1);  // the addresses between ranges
    Ref RefOf(const Value& answer);
    struct Building {
        std::vector<Key> begins;
        std::vector<Ref> refs;
        std::string answers;
        std::map<std::string, Ref, std::less<>> refOf;  // by packed bytes
        std::optional<Key> lastEnd;
    };

    // Row i holds begins_[i] up to the address before begins_[i + 1] (the last, up to the top);
    // its answer is packed at answers_[refs_[i]]. firstOf_[b] is the row of the first range
    // whose begin falls in bucket b or after: a lookup searches one short stretch instead of
    // the whole table. groups_ places IPv6 keys in buckets (nullptr for IPv4). All point into
    // bytes_, which keep_ holds.
    const Key* begins_ = nullptr;
    const Ref* refs_ = nullptr;
    const char* answers_ = nullptr;
    const uint32_t* groups_ = nullptr;
    const uint32_t* firstOf_ = nullptr;
    size_t rows_ = 0;
    size_t answerBytes_ = 0;
    std::string_view bytes_;
    std::shared_ptr<const void> keep_;
    std::shared_ptr<Building> building_;  // between the first Add and Seal
};

using RangeIndex4 = RangeIndex<uint32_t>;
using RangeIndex6 = RangeIndex<Ipv6Number>;
using AsIndex4 = RangeIndex<uint32_t, AsAnswer>;
using AsIndex6 = RangeIndex<Ipv6Number, AsAnswer>;
using JointIndex4 = RangeIndex<uint32_t, BothRefs>;
using JointIndex6 = RangeIndex<Ipv6Number, BothRefs>;

}  // namespace quorvane
