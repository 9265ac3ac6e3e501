/*
 * Parses the range CSVs into Range and AsRange rows. Each line is split, its first two fields are
 * read as the begin and end address numbers, and the rest becomes either the country code or the
 * AS number and organisation. ReadRows passes every line from ForEachLine to one parser and keeps
 * the rows in file order. The templates are explicitly instantiated only for uint32_t and
 * Ipv6Number keys.
 */
#include "source_ranges.h"

#include "csv_rows.h"

#include <stdexcept>

namespace quorvane {

namespace {

// Requires exactly count fields and writes the first two into begin and end. A range with begin
// equal to end passes; end before begin throws. It returns the split fields so the caller can take
// the rest.
template <typename Key>
std::vector<std::string> Fields(std::string_view line, size_t count, const char* expected, Key& begin, Key& end)
{
    std::optional<std::vector<std::string>> fields = SplitCsvLine(line);
    if (!fields || fields->size() != count)
        throw std::runtime_error(std::string("expected ") + expected);
    for (const auto& [field, key] : {std::pair{&(*fields)[0], &begin}, std::pair{&(*fields)[1], &end}}) {
        if (!ReadNumber(*field, *key))
            throw std::runtime_error("not an address number: '" + *field + "'");
    }
    if (end < begin)
        throw std::runtime_error("empty range");
    return std::move(*fields);
}

template <typename Row>
std::vector<Row> ReadRows(const std::string& path, Row (*parse)(std::string_view))
{
    std::vector<Row> rows;
    // Only a capacity hint; larger files still grow the vector.
    rows.reserve(400000);
    ForEachLine(path, [&](std::string_view line) { rows.push_back(parse(line)); });
    return rows;
}

}  // namespace

template <typename Key>
Range<Key> ParseCountryRow(std::string_view line)
{
    Range<Key> row{};
    std::vector<std::string> fields = Fields(line, 3, "begin,end,code", row.begin, row.end);
    if (fields[2].empty())
        throw std::runtime_error("empty code");
    row.code = std::move(fields[2]);
    return row;
}

template <typename Key>
AsRange<Key> ParseAsRow(std::string_view line)
{
    AsRange<Key> row{};
    std::vector<std::string> fields = Fields(line, 4, "begin,end,AS number,organisation", row.begin, row.end);
    if (!ReadNumber(fields[2], row.code.number))
        throw std::runtime_error("not an AS number: '" + fields[2] + "'");
    // An organisation longer than UINT16_MAX bytes is rejected rather than stored.
    if (fields[3].size() > UINT16_MAX)
        throw std::runtime_error("organisation longer than 65535 bytes");
    row.code.organisation = std::move(fields[3]);
    return row;
}

template <typename Key>
std::vector<Range<Key>> ReadCountryRanges(const std::string& path)
{
    return ReadRows(path, &ParseCountryRow<Key>);
}

template <typename Key>
std::vector<AsRange<Key>> ReadAsRanges(const std::string& path)
{
    return ReadRows(path, &ParseAsRow<Key>);
}

// The definitions live in this file, so only these key types link for callers of the header.
template Range<uint32_t> ParseCountryRow(std::string_view);
template Range<Ipv6Number> ParseCountryRow(std::string_view);
template AsRange<uint32_t> ParseAsRow(std::string_view);
template AsRange<Ipv6Number> ParseAsRow(std::string_view);
template std::vector<Range<uint32_t>> ReadCountryRanges(const std::string&);
template std::vector<Range<Ipv6Number>> ReadCountryRanges(const std::string&);
template std::vector<AsRange<uint32_t>> ReadAsRanges(const std::string&);
template std::vector<AsRange<Ipv6Number>> ReadAsRanges(const std::string&);

}  // namespace quorvane
