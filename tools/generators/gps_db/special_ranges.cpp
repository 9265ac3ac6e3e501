/*
 * Reads the special-purpose block list. Each tab-separated line's prefix is parsed as IPv4 or IPv6
 * with its length and turned into a first-to-last address range, whose code is the block's index
 * in blocks. Once every line is read, each family's ranges are ordered by start and prefix length
 * and then flattened, so a more specific block lies over the wider block that holds it.
 */
#include "special_ranges.h"

#include <charconv>
#include <fstream>
#include <stdexcept>

namespace quorvane {

namespace {

template <typename Key>
void SortForFlattening(std::vector<Range<Key>>& ranges, const std::vector<int>& lengths)
{
    // Of blocks with the same start the longer prefix must come later, to lie on top.
    std::vector<size_t> order(ranges.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (ranges[a].begin < ranges[b].begin || ranges[b].begin < ranges[a].begin)
            return ranges[a].begin < ranges[b].begin;
        return lengths[a] < lengths[b];
    });
    std::vector<Range<Key>> sorted;
    for (size_t i : order)
        sorted.push_back(ranges[i]);
    ranges = FlattenRanges(sorted);
}

// The registry quotes a few names ("This network"); the name is what lies
// inside, so the window, quorvane-locate and its JSON all show it bare.
std::string BlockName(const std::string& field)
{
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
        return field.substr(1, field.size() - 2);
    return field;
}

}  // namespace

SpecialRanges ReadSpecialRanges(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error(path + ": cannot open");
    SpecialRanges out;
    std::vector<SourceRange> v4;
    std::vector<SourceRange6> v6;
    std::vector<int> lengths4, lengths6;
    size_t lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        if (line.empty() || line[0] == '#')
            continue;
        const std::string where = path + ":" + std::to_string(lineNo);
        std::vector<std::string> fields;
        // Splits at every tab and keeps empty fields; "a\t\tb" gives three fields, so a trailing
        // tab adds a fifth field and fails the count.
        for (size_t from = 0;;) {
            const size_t tab = line.find('\t', from);
            fields.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
            if (tab == std::string::npos)
                break;
            from = tab + 1;
        }
        // The name is checked after its quote marks are stripped, so a name of just "" counts as
        // empty.
        if (fields.size() != 4 || BlockName(fields[1]).empty())
            throw std::runtime_error(where + ": expected prefix, name, RFC and date separated by tabs");
        const std::string& prefix = fields[0];
        const size_t slash = prefix.find('/');
        // A length of -1 marks a missing or malformed length, such as one with no slash or with
        // trailing characters, and it fails both family checks below.
        int length = -1;
        if (slash != std::string::npos) {
            const char* end = prefix.data() + prefix.size();
            const auto [stop, ec] = std::from_chars(prefix.data() + slash + 1, end, length);
            if (ec != std::errc() || stop != end)
                length = -1;
        }
        // The index the block will take, since it is pushed onto blocks at the end of this
        // iteration.
        const std::string code = std::to_string(out.blocks.size());
        const std::string address = prefix.substr(0, slash);
        if (const std::optional<uint32_t> a = ParseIpv4(address); a && length >= 0 && length <= 32) {
            // The host mask: /24 gives UINT32_MAX >> 24 = 0xFF. Lengths 0 and 32 are handled apart
            // because a shift by 32 is undefined. The last address is the start with every host
            // bit set.
            const uint32_t host = length == 0 ? UINT32_MAX : (length == 32 ? 0 : UINT32_MAX >> length);
            if (*a & host)
                throw std::runtime_error(where + ": host bits set in " + prefix);
            v4.push_back({*a, *a | host, code});
            lengths4.push_back(length);
        } else if (const std::optional<Ipv6Number> b = ParseIpv6(address); b && length >= 0 && length <= 128) {
            // The mask is split across the high and low 64-bit halves. /48 leaves 16 host bits in
            // hi and all of lo; /96 gives hi 0 and lo UINT64_MAX >> 32. Lengths 0, 64 and 128
            // avoid a 64-bit shift.
            const Ipv6Number host{length >= 64 ? 0 : (length == 0 ? UINT64_MAX : UINT64_MAX >> length),
                                  length <= 64 ? UINT64_MAX : (length == 128 ? 0 : UINT64_MAX >> (length - 64))};
            if ((b->hi & host.hi) || (b->lo & host.lo))
                throw std::runtime_error(where + ": host bits set in " + prefix);
            v6.push_back({*b, {b->hi | host.hi, b->lo | host.lo}, code});
            lengths6.push_back(length);
        } else {
            throw std::runtime_error(where + ": not an address prefix: '" + prefix + "'");
        }
        out.blocks.push_back({prefix, BlockName(fields[1]), fields[2], fields[3]});
    }
    SortForFlattening(v4, lengths4);
    SortForFlattening(v6, lengths6);
    out.v4 = std::move(v4);
    out.v6 = std::move(v6);
    return out;
}

}  // namespace quorvane
