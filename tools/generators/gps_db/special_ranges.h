#pragma once

#include "flatten_ranges.h"

#include <string>
#include <vector>

namespace quorvane {

struct SpecialBlock {
    std::string prefix, name, rfc, date;
};

struct SpecialRanges {
    std::vector<SpecialBlock> blocks;  // as the file lists them
    // Flattened, most specific block wins; code is the block's index in blocks.
    std::vector<SourceRange> v4;
    std::vector<SourceRange6> v6;
};

// Reads the tab-separated list of special-purpose blocks (prefix, name, RFC, date; '#' starts a
// comment line). A name in quote marks, as the registry writes some, is kept without them.
// Throws std::runtime_error naming the line of a malformed entry.
SpecialRanges ReadSpecialRanges(const std::string& path);

}  // namespace quorvane
