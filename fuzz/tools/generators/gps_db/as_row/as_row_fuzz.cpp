// The GPS.db generator's reader of the AS files' rows (first, last, AS number, organisation, the
// organisation in CSV quoting when it needs it), for both families. A row it takes must be a
// range with begin <= end, and must read back the same once written out again.

#include "fuzz_check.h"
#include "generators/gps_db/source_ranges.h"

#include <stdexcept>
#include <string>

using namespace quorvane;

namespace {

std::string Decimal(uint32_t v)
{
    return std::to_string(v);
}

std::string Decimal(Ipv6Number v)
{
    unsigned __int128 n = (static_cast<unsigned __int128>(v.hi) << 64) | v.lo;
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
        n /= 10;
    } while (n != 0);
    return digits;
}

// Always quoted, quotes doubled: the plainest way to write any organisation.
std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

template <typename Key>
void Check(std::string_view line)
{
    AsRange<Key> row;
    try {
        row = ParseAsRow<Key>(line);
    } catch (const std::runtime_error&) {
        return;  // refused with a reason: fine
    }
    FUZZ_CHECK(!(row.end < row.begin));
    const std::string again = Decimal(row.begin) + "," + Decimal(row.end) + "," + std::to_string(row.code.number) + ","
        + Quoted(row.code.organisation);
    const AsRange<Key> back = ParseAsRow<Key>(again);
    FUZZ_CHECK(back.begin == row.begin && back.end == row.end && back.code == row.code);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The file reader hands over lines without their line end.
    size_t from = 0;
    for (size_t nl; from <= text.size(); from = nl + 1) {
        nl = text.find('\n', from);
        if (nl == std::string_view::npos)
            nl = text.size();
        const std::string_view line = text.substr(from, nl - from);
        Check<uint32_t>(line);
        Check<Ipv6Number>(line);
    }
    return 0;
}
