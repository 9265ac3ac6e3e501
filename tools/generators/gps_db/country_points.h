#pragma once
// One position per country, inside its largest polygon, for the traced
// route's markers: table CountryPosition(Code TEXT PRIMARY KEY, Latitude REAL,
// Longitude REAL) of GPS.db.

#include <string>
#include <vector>

struct sqlite3;

namespace quorvane {

struct CountryPoint {
    std::string code;  // two-letter
    double latitude = 0;
    double longitude = 0;
};

struct CountryPoints {
    std::vector<CountryPoint> points;  // by code
    std::vector<std::string> withoutOutline;  // codes of the list the outlines lack
    std::vector<std::string> unmatched;  // outline features without a code of the list
};

// From the countries topology (object "countries", ISO numeric ids) and the
// ISO 3166-1 list in JSON. Throws std::runtime_error (or TopoJsonError) when a
// file cannot be read or is malformed.
CountryPoints ComputeCountryPoints(const std::string& countriesJsonPath, const std::string& isoJsonPath);

// Creates CountryPosition in an open database and fills it. Throws
// std::runtime_error with SQLite's message on failure.
void WriteCountryPositions(sqlite3* db, const std::vector<CountryPoint>& points);

// For the generator: computes, writes into the database file at `databasePath`
// (which must exist) and returns what it did, so the build log can say how
// many codes have no outline.
CountryPoints AddCountryPositions(const std::string& databasePath, const std::string& countriesJsonPath,
                                  const std::string& isoJsonPath);

// One line for the build log: "CountryPosition: 236 countries; 14 codes
// without an outline: BQ BV ...".
std::string DescribeCountryPoints(const CountryPoints& result);

}  // namespace quorvane
