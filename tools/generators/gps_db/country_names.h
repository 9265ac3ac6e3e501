#pragma once

#include <map>
#include <string>

namespace quorvane {

// Two-letter code -> readable name from an ISO 3166-1 list in JSON (the common name where it has
// one, else the name), plus our own names for codes in use that the list lacks.
// Throws std::runtime_error when the file cannot be read.
std::map<std::string, std::string> ReadCountryNames(const std::string& isoJsonPath);

}  // namespace quorvane
