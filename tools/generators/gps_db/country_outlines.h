#pragma once
// Country outlines from a TopoJSON topology whose geometries carry ISO 3166-1
// numeric ids, keyed by the two-letter code.

#include "generators/geometry/topojson.h"

#include <QByteArray>

#include <map>
#include <string>
#include <vector>

namespace quorvane {

// Numeric code ("250") -> two-letter code ("FR") from an ISO 3166-1 list in
// JSON. Throws std::runtime_error when the file cannot be read.
std::map<std::string, std::string> ReadNumericCodes(const std::string& isoJsonPath);

struct CountryOutlines {
    std::map<std::string, std::vector<pictures::Polygon>> byCode;
    // Features whose id is missing or not in the list (their names, for the log).
    std::vector<std::string> unmatched;
};

// The polygons of every geometry of `object`, grouped by two-letter code; two
// features with one code (a country and its outlying islands) are merged.
// Rings are continuous in longitude: one that crosses the ±180° meridian
// reaches past it instead of jumping across the map, one round a pole is
// closed over the pole.
// Throws pictures::TopoJsonError on a malformed topology.
CountryOutlines ReadCountryOutlines(const QByteArray& topojson, const QString& object,
                                    const std::map<std::string, std::string>& numericToCode);

}  // namespace quorvane
