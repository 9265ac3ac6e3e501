// Builds the range database GPS.db from the committed address-range CSVs (gzipped), the list of
// special-purpose blocks and the ISO 3166-1 country list: flattened, disjoint country ranges
// with the special-purpose blocks cut out, those blocks in tables of their own, a packed index
// of each family for bulk lookups, and a table describing the source.
//
// quorvane-gps-db --csv IPV4.csv.gz [--csv6 IPV6.csv.gz] [--special BLOCKS.tsv]
//                 [--countries COUNTRIES.topo.json]
//                 --names iso_3166-1.json --source SOURCE --out GPS.db

#include "country_names.h"
#include "country_points.h"
#include "flatten_ranges.h"
#include "locator/range_index.h"
#include "special_ranges.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <vector>
#include <zlib.h>

namespace quorvane {
namespace {

struct Options {
    std::string csv, csv6, special, countries, names, source, out;
};

[[noreturn]] void Fail(const std::string& message)
{
    throw std::runtime_error(message);
}

bool ReadNumber(std::string_view field, uint32_t& v)
{
    uint64_t wide = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), wide);
    v = static_cast<uint32_t>(wide);
    return ec == std::errc() && end == field.data() + field.size() && wide <= UINT32_MAX;
}

// A decimal number below 2^128.
bool ReadNumber(std::string_view field, Ipv6Number& v)
{
    if (field.empty() || field.size() > 39)
        return false;
    unsigned __int128 n = 0;
    for (const char c : field) {
        if (c < '0' || c > '9')
            return false;
        const unsigned __int128 next = n * 10 + static_cast<unsigned>(c - '0');
        if (next / 10 != n)
            return false;
        n = next;
    }
    v = {static_cast<uint64_t>(n >> 64), static_cast<uint64_t>(n)};
    return true;
}

template <typename Key>
std::vector<Range<Key>> ReadRanges(const std::string& path)
{
    gzFile in = gzopen(path.c_str(), "rb");
    if (!in)
        Fail(path + ": cannot open");
    gzbuffer(in, 1 << 16);
    std::vector<Range<Key>> ranges;
    ranges.reserve(400000);
    char line[256];
    size_t lineNo = 0;
    while (gzgets(in, line, sizeof line)) {
        ++lineNo;
        std::string_view text(line);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.remove_suffix(1);
        if (text.empty())
            continue;
        const std::string where = path + ":" + std::to_string(lineNo);
        const size_t c1 = text.find(',');
        const size_t c2 = c1 == std::string_view::npos ? c1 : text.find(',', c1 + 1);
        if (c2 == std::string_view::npos)
            Fail(where + ": expected begin,end,code");
        Range<Key> r{{}, {}, std::string(text.substr(c2 + 1))};
        for (const auto& [field, key] :
             {std::pair{text.substr(0, c1), &r.begin}, std::pair{text.substr(c1 + 1, c2 - c1 - 1), &r.end}}) {
            if (!ReadNumber(field, *key))
                Fail(where + ": not an address number: '" + std::string(field) + "'");
        }
        if (r.end < r.begin || r.code.empty())
            Fail(where + ": empty range or code");
        ranges.push_back(std::move(r));
    }
    int err = Z_OK;
    const char* message = gzerror(in, &err);
    const std::string reason = err == Z_OK || err == Z_BUF_ERROR ? std::string() : message;
    gzclose(in);
    if (!reason.empty())
        Fail(path + ": " + reason);
    return ranges;
}

std::map<std::string, std::string> ReadSource(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        Fail(path + ": cannot open");
    std::map<std::string, std::string> keys;
    for (std::string line; std::getline(in, line);) {
        const size_t eq = line.find('=');
        if (eq != std::string::npos)
            keys[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return keys;
}

class Writer {
public:
    explicit Writer(const std::string& path) : path_(path)
    {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK)
            Check(SQLITE_ERROR);
    }
    ~Writer() { sqlite3_close(db_); }
    void Exec(const char* sql) { Check(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr)); }
    // Runs sql once per call of bind, which binds one row and returns false after the last.
    template <typename Bind>
    void InsertAll(const char* sql, Bind bind)
    {
        sqlite3_stmt* stmt = nullptr;
        Check(sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr));
        while (bind(stmt)) {
            const int rc = sqlite3_step(stmt);
            sqlite3_reset(stmt);
            if (rc != SQLITE_DONE) {
                sqlite3_finalize(stmt);
                Check(rc);
            }
        }
        sqlite3_finalize(stmt);
    }
    void Check(int rc)
    {
        if (rc != SQLITE_OK && rc != SQLITE_DONE)
            Fail(path_ + ": " + (db_ ? sqlite3_errmsg(db_) : "cannot create"));
    }

private:
    std::string path_;
    sqlite3* db_ = nullptr;
};

void BindKey(sqlite3_stmt* stmt, int column, uint32_t key)
{
    sqlite3_bind_int64(stmt, column, key);
}

void BindKey(sqlite3_stmt* stmt, int column, const Ipv6Number& key)
{
    unsigned char bytes[16];
    Ipv6Bytes(key, bytes);
    sqlite3_bind_blob(stmt, column, bytes, 16, SQLITE_TRANSIENT);
}

void BindText(sqlite3_stmt* stmt, int column, const std::string& text)
{
    sqlite3_bind_text(stmt, column, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

struct Family {
    std::vector<SourceRange> v4;
    std::vector<SourceRange6> v6;
};

template <typename Key>
void WriteCountries(Writer& w, const char* sql, const std::vector<Range<Key>>& ranges,
                    const std::map<std::string, std::string>& names)
{
    size_t i = 0;
    w.InsertAll(sql, [&](sqlite3_stmt* stmt) {
        if (i == ranges.size())
            return false;
        const Range<Key>& r = ranges[i++];
        BindKey(stmt, 1, r.begin);
        BindKey(stmt, 2, r.end);
        BindText(stmt, 3, names.at(r.code));
        BindText(stmt, 4, r.code);
        return true;
    });
}

template <typename Key>
void WriteSpecial(Writer& w, const char* sql, const std::vector<Range<Key>>& ranges, const SpecialRanges& special)
{
    size_t i = 0;
    w.InsertAll(sql, [&](sqlite3_stmt* stmt) {
        if (i == ranges.size())
            return false;
        const Range<Key>& r = ranges[i++];
        const SpecialBlock& block = special.blocks[std::stoul(r.code)];
        BindKey(stmt, 1, r.begin);
        BindKey(stmt, 2, r.end);
        BindText(stmt, 3, block.name);
        BindText(stmt, 4, block.prefix);
        BindText(stmt, 5, block.rfc);
        BindText(stmt, 6, block.date);
        return true;
    });
}

// Countries and special-purpose blocks (disjoint) in one index, in address order.
template <typename Key>
RangeIndex<Key> MakeIndex(const std::vector<Range<Key>>& countries, const std::vector<Range<Key>>& specials,
                          const std::map<std::string, std::string>& names, const SpecialRanges& special)
{
    RangeIndex<Key> index;
    size_t c = 0, s = 0;
    while (c < countries.size() || s < specials.size()) {
        if (s == specials.size() || (c < countries.size() && countries[c].begin < specials[s].begin)) {
            const Range<Key>& r = countries[c++];
            index.Add(r.begin, r.end, {false, r.code, names.at(r.code)});
        } else {
            const Range<Key>& r = specials[s++];
            index.Add(r.begin, r.end, {true, "", special.blocks[std::stoul(r.code)].name});
        }
    }
    index.Seal();
    return index;
}

void WriteDatabase(const std::string& path, const Family& countries, const SpecialRanges& special,
                   const std::map<std::string, std::string>& names, std::map<std::string, std::string> meta)
{
    Writer w(path);
    // A scratch file: no journal, no syncs; it is renamed into place only when complete. The
    // index goes in with the tables it mirrors, in the same transaction.
    w.Exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA page_size=4096;"
           "CREATE TABLE GPS(BeginRange INTEGER PRIMARY KEY, EndRange INTEGER NOT NULL,"
           " Country TEXT, Code TEXT);"
           "CREATE TABLE GPS6(BeginRange BLOB PRIMARY KEY, EndRange BLOB NOT NULL,"
           " Country TEXT, Code TEXT) WITHOUT ROWID;"
           "CREATE TABLE SpecialV4(BeginRange INTEGER PRIMARY KEY, EndRange INTEGER NOT NULL,"
           " Name TEXT, Prefix TEXT, RFC TEXT, Date TEXT);"
           "CREATE TABLE SpecialV6(BeginRange BLOB PRIMARY KEY, EndRange BLOB NOT NULL,"
           " Name TEXT, Prefix TEXT, RFC TEXT, Date TEXT) WITHOUT ROWID;"
           "CREATE TABLE LookupIndex(Family INTEGER PRIMARY KEY, Data BLOB NOT NULL);"
           "CREATE TABLE meta(Name TEXT, Value TEXT);"
           "BEGIN");
    WriteCountries(w, "INSERT INTO GPS VALUES(?1, ?2, ?3, ?4)", countries.v4, names);
    WriteCountries(w, "INSERT INTO GPS6 VALUES(?1, ?2, ?3, ?4)", countries.v6, names);
    WriteSpecial(w, "INSERT INTO SpecialV4 VALUES(?1, ?2, ?3, ?4, ?5, ?6)", special.v4, special);
    WriteSpecial(w, "INSERT INTO SpecialV6 VALUES(?1, ?2, ?3, ?4, ?5, ?6)", special.v6, special);

    const RangeIndex4 index4 = MakeIndex(countries.v4, special.v4, names, special);
    const RangeIndex6 index6 = MakeIndex(countries.v6, special.v6, names, special);
    const std::string packed[2] = {index4.Pack(), index6.Pack()};
    const size_t rows[2] = {index4.Size(), index6.Size()};
    int family = 0;
    w.InsertAll("INSERT INTO LookupIndex VALUES(?1, ?2)", [&](sqlite3_stmt* stmt) {
        if (family == 2)
            return false;
        const std::string& bytes = packed[family];
        sqlite3_bind_int(stmt, 1, family == 0 ? 4 : 6);
        sqlite3_bind_blob(stmt, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
        const std::string prefix = family == 0 ? "index4_" : "index6_";
        meta[prefix + "rows"] = std::to_string(rows[family]);
        PackedChecksum sum;
        sum.Add(bytes);
        meta[prefix + "checksum"] = ChecksumText(sum.Value());
        ++family;
        return true;
    });

    meta["rows"] = std::to_string(countries.v4.size());
    meta["rows6"] = std::to_string(countries.v6.size());
    auto it = meta.begin();
    w.InsertAll("INSERT INTO meta VALUES(?1, ?2)", [&](sqlite3_stmt* stmt) {
        if (it == meta.end())
            return false;
        BindText(stmt, 1, it->first);
        BindText(stmt, 2, it->second);
        ++it;
        return true;
    });
    w.Exec("COMMIT");
}

template <typename Key>
void CheckCodes(const std::vector<Range<Key>>& ranges, const std::map<std::string, std::string>& names,
                const std::string& path)
{
    for (const Range<Key>& r : ranges) {
        if (!names.count(r.code))
            Fail(path + ": no country name for code '" + r.code + "'");
    }
}

int Run(const Options& o)
{
    const std::map<std::string, std::string> names = ReadCountryNames(o.names);
    std::map<std::string, std::string> meta = ReadSource(o.source);
    const SpecialRanges special = o.special.empty() ? SpecialRanges{} : ReadSpecialRanges(o.special);

    const std::vector<SourceRange> source = ReadRanges<uint32_t>(o.csv);
    CheckCodes(source, names, o.csv);
    std::vector<SourceRange6> source6;
    if (!o.csv6.empty()) {
        source6 = ReadRanges<Ipv6Number>(o.csv6);
        CheckCodes(source6, names, o.csv6);
    }
    const Family countries{CutOut(FlattenRanges(source), special.v4), CutOut(FlattenRanges(source6), special.v6)};
    meta["source_rows"] = std::to_string(source.size());
    meta["source_rows6"] = std::to_string(source6.size());

    const std::string scratch = o.out + ".tmp";
    std::filesystem::remove(scratch);
    WriteDatabase(scratch, countries, special, names, std::move(meta));
    if (!o.countries.empty())
        std::printf("%s\n", DescribeCountryPoints(AddCountryPositions(scratch, o.countries, o.names)).c_str());
    std::filesystem::rename(scratch, o.out);
    std::printf("%s: %zu IPv4 and %zu IPv6 ranges from %zu and %zu source rows, %zu special-purpose blocks\n",
                o.out.c_str(), countries.v4.size(), countries.v6.size(), source.size(), source6.size(),
                special.blocks.size());
    return 0;
}

}  // namespace
}  // namespace quorvane

int main(int argc, char** argv)
{
    quorvane::Options o;
    bool good = argc % 2 == 1;
    for (int i = 1; good && i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        std::string* target = flag == "--csv" ? &o.csv
            : flag == "--csv6"                ? &o.csv6
            : flag == "--special"             ? &o.special
            : flag == "--countries"           ? &o.countries
            : flag == "--names"               ? &o.names
            : flag == "--source"              ? &o.source
            : flag == "--out"                 ? &o.out
                                              : nullptr;
        good = target != nullptr;
        if (good)
            *target = argv[i + 1];
    }
    if (!good || o.csv.empty() || o.names.empty() || o.source.empty() || o.out.empty()) {
        std::fprintf(stderr,
                     "usage: %s --csv IPV4.csv.gz [--csv6 IPV6.csv.gz] [--special BLOCKS.tsv]\n"
                     "       [--countries COUNTRIES.topo.json]\n"
                     "       --names iso_3166-1.json --source SOURCE --out GPS.db\n",
                     argv[0]);
        return 2;
    }
    try {
        return quorvane::Run(o);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quorvane-gps-db: %s\n", e.what());
        std::error_code ec;
        std::filesystem::remove(o.out + ".tmp", ec);
        return 1;
    }
}
