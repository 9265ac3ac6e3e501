#pragma once
// Writes GPS.db: the flattened country and AS ranges per family, the special-purpose blocks and
// meta, in SQLite's tables; then, after the database's last page, a packed index of each family
// and kind, which meta places and checks.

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

// The tables and meta. Returns the packed indexes, for AppendIndexes once nothing else writes to
// the database. Throws std::runtime_error when SQLite fails or one AS number comes with two
// organisations.
std::string WriteGpsDatabase(const std::string& path, const GpsData& data);

// Puts indexes right after the last page of the database at path, where meta places them. A
// write to the database after this may move its end and leave them unused, never misread.
// Throws std::runtime_error when the file cannot be read or written.
void AppendIndexes(const std::string& path, const std::string& indexes);

}  // namespace quorvane
