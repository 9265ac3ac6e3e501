#pragma once

#include <string>

namespace quorvane {

// Empty when the X11 (or another chosen) platform can be reached; otherwise
// the one line that tells the user how to start the program.
std::string MissingDisplayMessage();

}  // namespace quorvane
