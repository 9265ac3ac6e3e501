#pragma once
// The committed address-range files: first address, last address (decimal numbers), then what the
// range maps to: a country code, or an AS number and its organisation.

#include "flatten_ranges.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

struct AsSource {
    uint32_t number = 0;
    std::string organisation;
    friend bool operator==(const AsSource&, const AsSource&) = default;
};
template <typename Key>
using AsRange = Range<Key, AsSource>;

// One row; throws std::runtime_error saying what is wrong with it.
template <typename Key>
Range<Key> ParseCountryRow(std::string_view line);
template <typename Key>
AsRange<Key> ParseAsRow(std::string_view line);

// Every row of a file (gzipped or plain); throws std::runtime_error naming the file and line.
template <typename Key>
std::vector<Range<Key>> ReadCountryRanges(const std::string& path);
template <typename Key>
std::vector<AsRange<Key>> ReadAsRanges(const std::string& path);

}  // namespace quorvane
