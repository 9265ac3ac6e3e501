#pragma once

#include <string>
#include <vector>

namespace quorvane {

// Where GPS.db is looked for, in order: next to the running executable, then the installed copy
// in ../share/quorvane/ beside it.
std::vector<std::string> DatabaseCandidates();
// The first candidate that exists, else the first candidate (so an error names where it should be).
std::string DefaultDatabasePath();

}  // namespace quorvane
