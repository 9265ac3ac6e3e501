#pragma once
// What a data folder's SOURCE file says about its data set: key=value lines.

#include <map>
#include <string>

namespace quorvane {

// Throws std::runtime_error when the file cannot be read or lacks a name, version, date or
// licence: a data set the program cannot credit does not go in.
std::map<std::string, std::string> ReadSourceFacts(const std::string& path);

}  // namespace quorvane
