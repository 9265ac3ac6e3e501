#pragma once

#include "locator/ip_address.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

namespace quorvane {

template <typename Key, typename Value = std::string>
struct Range {
    Key begin;
    Key end;  // inclusive
    Value code;  // a country code, the index of a special-purpose block, or an AS
};
using SourceRange = Range<uint32_t>;
using SourceRange6 = Range<Ipv6Number>;

// The key after k; false at the top of the address space.
inline bool Next(uint32_t k, uint32_t& next)
{
    next = k + 1;
    return k != UINT32_MAX;
}
inline bool Next(const Ipv6Number& k, Ipv6Number& next)
{
    next = {k.lo == UINT64_MAX ? k.hi + 1 : k.hi, k.lo + 1};
    return !(k.hi == UINT64_MAX && k.lo == UINT64_MAX);
}
inline uint32_t Before(uint32_t k)
{
    return k - 1;
}
inline Ipv6Number Before(const Ipv6Number& k)
{
    return {k.lo == 0 ? k.hi - 1 : k.hi, k.lo - 1};
}

// Disjoint ranges, ordered by begin, where every address keeps the answer of the covering source
// range that starts last; of equal starts the later one in the source wins. That is the most
// specific answer, and the one the data set's own binary editions give.
template <typename Key, typename Value>
std::vector<Range<Key, Value>> FlattenRanges(const std::vector<Range<Key, Value>>& source)
{
    // Stable: of equal starts the later row comes later and so lies on top of the stack.
    std::vector<size_t> order(source.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return source[a].begin < source[b].begin; });

    std::vector<Range<Key, Value>> out;
    out.reserve(source.size());
    // Ranges begun so far; the topmost one that still covers `next` is its answer.
    std::vector<const Range<Key, Value>*> open;
    Key next{};  // first address not yet written
    bool more = true;  // false once the top of the address space is written
    // Writes every address before stop (or all that remain, when toTop).
    const auto writeUpTo = [&](const Key& stop, bool toTop) {
        while (more && (toTop || next < stop)) {
            while (!open.empty() && open.back()->end < next)
                open.pop_back();
            if (open.empty()) {
                if (toTop)
                    more = false;
                else
                    next = stop;
                return;
            }
            const Range<Key, Value>& top = *open.back();
            const Key last = !toTop && !(top.end < stop) ? Before(stop) : top.end;
            out.push_back({next, last, top.code});
            more = Next(last, next);
        }
    };
    for (size_t i : order) {
        writeUpTo(source[i].begin, false);
        open.push_back(&source[i]);
    }
    writeUpTo(Key{}, true);
    return out;
}

// ranges without every address of holes (both ordered and disjoint).
template <typename Key, typename Value, typename HoleValue>
std::vector<Range<Key, Value>> CutOut(const std::vector<Range<Key, Value>>& ranges,
                                      const std::vector<Range<Key, HoleValue>>& holes)
{
    std::vector<Range<Key, Value>> out;
    out.reserve(ranges.size());
    size_t h = 0;
    for (const Range<Key, Value>& r : ranges) {
        Key from = r.begin;
        bool left = true;  // something of r remains from `from` on
        while (h < holes.size() && holes[h].end < from)
            ++h;
        for (size_t i = h; left && i < holes.size() && !(r.end < holes[i].begin); ++i) {
            if (from < holes[i].begin)
                out.push_back({from, Before(holes[i].begin), r.code});
            left = holes[i].end < r.end && Next(holes[i].end, from);
        }
        if (left)
            out.push_back({from, r.end, r.code});
    }
    return out;
}

}  // namespace quorvane
