#pragma once
// Writes GPS.db: the flattened country and AS ranges per family, the special-purpose blocks, a
// packed index of each family and kind, and meta.

#include "source_ranges.h"
#include "special_ranges.h"

#include <map>
#include <string>
#include <vector>

namespace quorvane {

struct GpsData {
    // Flattened, disjoint, without the special-purpose blocks.
    std::vector<SourceRange> countries4;
    std::vector<SourceRange6> countries6;
    std::vector<AsRange<uint32_t>> as4;
    std::vector<AsRange<Ipv6Number>> as6;
    SpecialRanges special;
    std::map<std::string, std::string> names;  // country code to name, for every code above
    std::map<std::string, std::string> meta;
};

// Throws std::runtime_error when SQLite fails or one AS number comes with two organisations.
void WriteGpsDatabase(const std::string& path, const GpsData& data);

}  // namespace quorvane
