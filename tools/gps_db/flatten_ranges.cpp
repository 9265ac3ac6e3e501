#include "flatten_ranges.h"

#include <algorithm>
#include <numeric>

namespace quorvane {

std::vector<SourceRange> FlattenRanges(const std::vector<SourceRange>& source)
{
    // Stable: of equal starts the later row comes later and so lies on top of the stack.
    std::vector<size_t> order(source.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return source[a].begin < source[b].begin; });

    std::vector<SourceRange> out;
    out.reserve(source.size());
    // Ranges begun so far; the topmost one that still covers `next` is its answer.
    std::vector<const SourceRange*> open;
    uint64_t next = 0;  // first address not yet written
    const auto writeUpTo = [&](uint64_t stop) {
        while (next < stop) {
            while (!open.empty() && open.back()->end < next)
                open.pop_back();
            if (open.empty()) {
                next = stop;
                return;
            }
            const SourceRange& top = *open.back();
            const uint64_t pieceEnd = std::min<uint64_t>(uint64_t{top.end} + 1, stop);
            out.push_back({static_cast<uint32_t>(next), static_cast<uint32_t>(pieceEnd - 1), top.code});
            next = pieceEnd;
        }
    };
    for (size_t i : order) {
        writeUpTo(source[i].begin);
        open.push_back(&source[i]);
    }
    writeUpTo(uint64_t{1} << 32);
    return out;
}

}  // namespace quorvane
