// Addresses for run-locate.sh, one a line on standard output.
//
// make_addresses v4 COUNT SEED           random IPv4 addresses
// make_addresses v6 COUNT SEED GPS.db    IPv6: a third at range edges (first, last and their
//                                        neighbours), a third inside ranges, a third random in
//                                        2000::/3
#include "locator/ip_address.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <sqlite3.h>
#include <string>
#include <vector>

using namespace quorvane;

namespace {

// Reads every BeginRange/EndRange pair from the GPS6 and SpecialV6 tables. UNION ALL keeps
// duplicates, so a range listed in both tables is drawn twice as often. If the database fails to
// open or the query fails to prepare, the result is empty, and main reports that as an error.
std::vector<std::pair<Ipv6Number, Ipv6Number>> Ranges6(const char* path)
{
    std::vector<std::pair<Ipv6Number, Ipv6Number>> out;
    sqlite3* db = nullptr;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_open_v2(path, &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(
               db, "SELECT BeginRange, EndRange FROM GPS6 UNION ALL SELECT BeginRange, EndRange FROM SpecialV6", -1, &s,
               nullptr)
            == SQLITE_OK) {
        while (sqlite3_step(s) == SQLITE_ROW) {
            const auto key = [&](int c) {
                return Ipv6FromBytes(static_cast<const unsigned char*>(sqlite3_column_blob(s, c)));
            };
            // Rows are skipped unless both blobs are exactly 16 bytes, so a NULL or short column
            // never reaches Ipv6FromBytes.
            if (sqlite3_column_bytes(s, 0) == 16 && sqlite3_column_bytes(s, 1) == 16)
                out.emplace_back(key(0), key(1));
        }
    }
    // Cleanup runs on every path, including when opening or preparing failed; finalizing a null
    // statement does nothing.
    sqlite3_finalize(s);
    sqlite3_close(db);
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    // v4 needs at least four arguments and ignores any extras, while v6 needs exactly five.
    if (argc < 4 || (std::string(argv[1]) == "v6" && argc != 5)) {
        std::fprintf(stderr, "usage: make_addresses v4 COUNT SEED | v6 COUNT SEED GPS.db\n");
        return 2;
    }
    // A non-numeric or negative COUNT prints nothing. The same SEED always yields the same list.
    const long count = std::atol(argv[2]);
    std::mt19937_64 random(std::strtoull(argv[3], nullptr, 10));
    // Lines build up in one string, which is written with a single fwrite at the end.
    std::string out;
    if (std::string(argv[1]) == "v4") {
        for (long i = 0; i < count; ++i)
            out.append(FormatIpv4(static_cast<uint32_t>(random()))).append(1, '\n');
    } else {
        const auto ranges = Ranges6(argv[4]);
        if (ranges.empty()) {
            std::fprintf(stderr, "make_addresses: no IPv6 ranges in %s\n", argv[4]);
            return 1;
        }
        for (long i = 0; i < count; ++i) {
            // The range is picked by index, so narrow and wide ranges are equally likely.
            const auto& [first, last] = ranges[random() % ranges.size()];
            Ipv6Number a;
            // i % 3 rotates the three kinds, so COUNT 10 gives 4 edge, 3 inside and 3 random
            // addresses.
            switch (i % 3) {
            case 0: {  // an edge, or just outside it
                // which is 0 for first, 1 for first - 1, 2 for last and 3 for last + 1.
                const int which = static_cast<int>(random() % 4);
                a = which < 2 ? first : last;
                if (which == 1)
                    a = {a.lo == 0 ? a.hi - 1 : a.hi, a.lo - 1};
                if (which == 3)
                    a = {a.lo == UINT64_MAX ? a.hi + 1 : a.hi, a.lo + 1};
                break;
            }
            case 1:  // inside: first plus a random offset within the span
                // With equal hi words the span is last.lo - first.lo + 1; first.lo 10 and last.lo
                // 19 give offsets 0 to 9. The span wraps to 0 only when lo covers all 64 bits, and
                // UINT64_MAX then stands in as the divisor.
                if (first.hi == last.hi) {
                    a = {first.hi,
                         first.lo + random() % (last.lo - first.lo + 1 == 0 ? UINT64_MAX : last.lo - first.lo + 1)};
                } else {
                    // hi is drawn from first.hi up to but not including last.hi, which keeps the
                    // result below last; the clamp then lifts it to at least first.
                    a = {first.hi + random() % (last.hi - first.hi), random()};
                    if (a < first)
                        a = first;
                }
                break;
            // Shifting clears the top three bits and 0x2000... sets bit 61, so hi lies between
            // 0x2000... and 0x3FFF..., which is 2000::/3.
            default: a = {0x2000000000000000ULL | (random() >> 3), random()};
            }
            out.append(FormatIpv6(a)).append(1, '\n');
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
