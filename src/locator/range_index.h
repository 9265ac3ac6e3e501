#pragma once
// Every range of one address family in memory: the flattened country ranges and the
// special-purpose ones together, ordered. The generator packs it into GPS.db beside the tables it
// mirrors; a bulk lookup reads it back in one piece instead of row by row.

#include "locator/ip_address.h"
#include "locator/populated_allocator.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

struct RangeAnswer {
    bool special = false;  // name is a special-purpose block's, code is empty
    std::string code;
    std::string name;
    friend bool operator==(const RangeAnswer&, const RangeAnswer&) = default;
};

// 64 bits over little-endian words, fed in pieces of any length.
class PackedChecksum {
public:
    void Add(std::string_view bytes);
    uint64_t Value() const;

private:
    uint64_t h_ = 0xcbf29ce484222325ULL;
    unsigned char carry_[8] = {};
    size_t carried_ = 0;
};

// As meta holds it: 16 lower-case hex digits.
std::string ChecksumText(uint64_t checksum);

template <typename Key>
class RangeIndex {
public:
    static constexpr size_t none = SIZE_MAX;

    // Rows must come ordered by begin, disjoint, with begin <= end. Throws std::length_error past
    // 65535 distinct answers or for a code or name longer than 255 bytes.
    void Add(Key begin, Key end, const RangeAnswer& answer);
    // After the last Add, before the first Find.
    void Seal();

    // The row holding key, or none.
    size_t Find(Key key) const;
    // Rows, counting the gaps between ranges.
    size_t Size() const { return begins_.size(); }
    Key Begin(size_t row) const { return begins_[row]; }
    Key End(size_t row) const;
    const RangeAnswer& Answer(size_t row) const { return answers_[answerOf_[row]]; }

    std::string Pack() const;
    // Reads size bytes at offset into to; false when it cannot.
    using ReadAt = std::function<bool(void* to, size_t size, size_t offset)>;
    // The index from total bytes that read gives, and the checksum of those bytes. nullopt when
    // they are not a well-formed index of this family.
    static std::optional<RangeIndex> Unpack(const ReadAt& read, size_t total, uint64_t& checksum);
    static std::optional<RangeIndex> Unpack(std::string_view bytes);

private:
    static constexpr uint16_t gap = UINT16_MAX;  // answer number of the addresses between ranges

    // Row i holds begins_[i] up to the address before begins_[i + 1] (the last, up to the top).
    std::vector<Key, PopulatedAllocator<Key>> begins_;
    std::vector<uint16_t, PopulatedAllocator<uint16_t>> answerOf_;
    std::vector<RangeAnswer> answers_;
    std::map<std::string, uint16_t> answerNumbers_;  // while adding
    std::optional<Key> lastEnd_;  // while adding
    // Row of the first range whose begin has these high 16 bits or more: a lookup searches one
    // short stretch instead of the whole table.
    std::vector<uint32_t, PopulatedAllocator<uint32_t>> firstOf_;
};

using RangeIndex4 = RangeIndex<uint32_t>;
using RangeIndex6 = RangeIndex<Ipv6Number>;

}  // namespace quorvane
