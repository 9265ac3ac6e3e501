#pragma once
// Every range of one address family in memory: the flattened country ranges and the
// special-purpose ones together, disjoint and ordered. The generator packs it into GPS.db beside
// the tables it mirrors; a bulk lookup reads it back in one piece instead of row by row.

#include "locator/ip_address.h"

#include <cstdint>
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

template <typename Key>
class RangeIndex {
public:
    static constexpr size_t none = SIZE_MAX;

    // Rows must come ordered by begin, disjoint, with begin <= end. Throws std::length_error past
    // 65536 distinct answers.
    void Add(Key begin, Key end, const RangeAnswer& answer);
    // After the last Add, before the first Find.
    void Seal();

    // The row holding key, or none.
    size_t Find(Key key) const;
    size_t Size() const { return begins_.size(); }
    Key Begin(size_t row) const { return begins_[row]; }
    Key End(size_t row) const { return ends_[row]; }
    const RangeAnswer& Answer(size_t row) const { return answers_[answerOf_[row]]; }

    std::string Pack() const;
    // nullopt for bytes that are not a well-formed index of this family.
    static std::optional<RangeIndex> Unpack(std::string_view bytes);

private:
    std::vector<Key> begins_;
    std::vector<Key> ends_;
    std::vector<uint16_t> answerOf_;
    std::vector<RangeAnswer> answers_;
    std::map<std::string, uint16_t> answerNumbers_;  // while adding
    // Row of the first range whose begin has these high 16 bits or more: a lookup searches one
    // short stretch instead of the whole table.
    std::vector<uint32_t> firstOf_;
};

using RangeIndex4 = RangeIndex<uint32_t>;
using RangeIndex6 = RangeIndex<Ipv6Number>;

// The checksum stored in meta beside a packed index: 64 bits over little-endian words.
uint64_t PackedChecksum(std::string_view bytes);
// As meta holds it: 16 lower-case hex digits.
std::string ChecksumText(uint64_t checksum);

}  // namespace quorvane
