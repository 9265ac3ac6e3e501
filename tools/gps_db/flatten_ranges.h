#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorvane {

struct SourceRange {
    uint32_t begin;
    uint32_t end;  // inclusive
    std::string code;
};

// Disjoint ranges, ordered by begin, where every address keeps the answer of the covering source
// range that starts last; of equal starts the later one in the source wins. That is the most
// specific answer, and the one the data set's own binary edition gives.
std::vector<SourceRange> FlattenRanges(const std::vector<SourceRange>& source);

}  // namespace quorvane
