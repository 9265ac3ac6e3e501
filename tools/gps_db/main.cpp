// Builds the range database GPS.db from the committed address-range CSV (gzipped) and the
// ISO 3166-1 country list: flattened, disjoint ranges and a table describing the source.
//
// quorvane-gps-db --csv RANGES.csv.gz --names iso_3166-1.json --source SOURCE --out GPS.db

#include "country_names.h"
#include "flatten_ranges.h"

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

// The four paths main fills from its flag pairs; main refuses to run unless every one is
// non-empty.
struct Options {
    std::string csv, names, source, out;
};

// Every error in this tool is an exception. main catches it, removes the scratch file and exits
// with status 1, so a failed run leaves no half-written database.
[[noreturn]] void Fail(const std::string& message)
{
    throw std::runtime_error(message);
}

// Parses into 64 bits so a value above the 32-bit range is rejected instead of wrapping. The whole
// field must be digits, so "4294967296", "", " 5", "-1" and "5x" all fail, while "007" gives 7.
uint32_t ReadAddress(std::string_view field, const std::string& where)
{
    uint64_t v = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
    if (ec != std::errc() || end != field.data() + field.size() || v > 4294967295ULL)
        Fail(where + ": not an address number: '" + std::string(field) + "'");
    return static_cast<uint32_t>(v);
}

std::vector<SourceRange> ReadRanges(const std::string& path)
{
    gzFile in = gzopen(path.c_str(), "rb");
    if (!in)
        Fail(path + ": cannot open");
    gzbuffer(in, 1 << 16);
    std::vector<SourceRange> ranges;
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
        // The code is everything after the second comma, so "1,2,A,B" gives code "A,B". With fewer
        // than two commas c2 stays npos and the line is rejected.
        const size_t c1 = text.find(',');
        const size_t c2 = c1 == std::string_view::npos ? c1 : text.find(',', c1 + 1);
        if (c2 == std::string_view::npos)
            Fail(where + ": expected begin,end,code");
        SourceRange r{ReadAddress(text.substr(0, c1), where),
                      ReadAddress(text.substr(c1 + 1, c2 - c1 - 1), where), std::string(text.substr(c2 + 1))};
        if (r.end < r.begin || r.code.empty())
            Fail(where + ": empty range or code");
        ranges.push_back(std::move(r));
    }
    // A null from gzgets means either end of input or a failure, and gzerror tells them apart. Its
    // message is copied before gzclose because the text belongs to the stream that gzclose frees.
    int err = Z_OK;
    const char* message = gzerror(in, &err);
    const std::string reason = err == Z_OK || err == Z_BUF_ERROR ? std::string() : message;
    gzclose(in);
    if (!reason.empty())
        Fail(path + ": " + reason);
    return ranges;
}

// Reads KEY=VALUE lines for the meta table. A line without '=' is ignored, a value keeps any
// further '=', and a repeated key keeps its last value.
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

// Owns one SQLite connection and closes it in the destructor, also when Check throws. Check turns
// any result other than SQLITE_OK or SQLITE_DONE into Fail with SQLite's own message, or "cannot
// create" when there is no handle.
class Writer {
public:
    explicit Writer(const std::string& path) : path_(path)
    {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK)
            Check(SQLITE_ERROR);
    }
    ~Writer() { sqlite3_close(db_); }
    void Exec(const char* sql) { Check(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr)); }
    sqlite3_stmt* Prepare(const char* sql)
    {
        sqlite3_stmt* stmt = nullptr;
        Check(sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr));
        return stmt;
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

void WriteDatabase(const std::string& path, const std::vector<SourceRange>& ranges,
                   const std::map<std::string, std::string>& names,
                   std::map<std::string, std::string> meta)
{
    Writer w(path);
    // A scratch file: no journal, no syncs; it is renamed into place only when complete.
    w.Exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA page_size=4096;"
           "CREATE TABLE GPS(BeginRange INTEGER PRIMARY KEY, EndRange INTEGER NOT NULL,"
           " Country TEXT, Code TEXT);"
           "CREATE TABLE meta(Name TEXT, Value TEXT);"
           "BEGIN");
    // The BEGIN above leaves one transaction open for every insert until the COMMIT at the end.
    // BeginRange is the INTEGER PRIMARY KEY, so begins must be distinct, which the disjoint
    // flattened ranges give.
    sqlite3_stmt* insert = w.Prepare("INSERT INTO GPS VALUES(?1, ?2, ?3, ?4)");
    for (const SourceRange& r : ranges) {
        // at() would throw for a code without a name, but Run has already checked every source
        // code, and flattened ranges carry only source codes.
        const std::string& name = names.at(r.code);
        sqlite3_bind_int64(insert, 1, r.begin);
        sqlite3_bind_int64(insert, 2, r.end);
        // SQLITE_STATIC is enough because name and r.code outlive the step that reads them. After
        // the reset the next row's bindings replace these.
        sqlite3_bind_text(insert, 3, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
        sqlite3_bind_text(insert, 4, r.code.data(), static_cast<int>(r.code.size()), SQLITE_STATIC);
        const int rc = sqlite3_step(insert);
        sqlite3_reset(insert);
        if (rc != SQLITE_DONE) {
            sqlite3_finalize(insert);
            w.Check(rc);
        }
    }
    sqlite3_finalize(insert);

    // Set after the source file was read, so it replaces any "rows" key given there. The map's
    // order makes the meta rows go in by key.
    meta["rows"] = std::to_string(ranges.size());
    sqlite3_stmt* put = w.Prepare("INSERT INTO meta VALUES(?1, ?2)");
    for (const auto& [key, value] : meta) {
        sqlite3_bind_text(put, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(put, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        const int rc = sqlite3_step(put);
        sqlite3_reset(put);
        if (rc != SQLITE_DONE) {
            sqlite3_finalize(put);
            w.Check(rc);
        }
    }
    sqlite3_finalize(put);
    w.Exec("COMMIT");
}

// Every input is read and every code checked before anything is written, so bad input fails
// without touching the output path.
int Run(const Options& o)
{
    const std::vector<SourceRange> source = ReadRanges(o.csv);
    const std::map<std::string, std::string> names = ReadCountryNames(o.names);
    std::map<std::string, std::string> meta = ReadSource(o.source);
    for (const SourceRange& r : source) {
        if (!names.count(r.code))
            Fail(o.csv + ": no country name for code '" + r.code + "'");
    }
    const std::vector<SourceRange> ranges = FlattenRanges(source);
    meta["source_rows"] = std::to_string(source.size());

    // The database is built as OUT.tmp and renamed over OUT only once complete. A leftover scratch
    // file is removed first, since SQLite would open it and CREATE TABLE would fail on its
    // existing tables.
    const std::string scratch = o.out + ".tmp";
    std::filesystem::remove(scratch);
    WriteDatabase(scratch, ranges, names, std::move(meta));
    std::filesystem::rename(scratch, o.out);
    std::printf("%s: %zu ranges from %zu source rows\n", o.out.c_str(), ranges.size(), source.size());
    return 0;
}

}  // namespace
}  // namespace quorvane

// Flags are read in pairs, and an unknown flag stops the parsing. argc must be 9, exactly four
// pairs, so a repeated flag leaves another one empty and gives the usage message with status 2.
int main(int argc, char** argv)
{
    quorvane::Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        std::string* target = flag == "--csv"      ? &o.csv
                              : flag == "--names"  ? &o.names
                              : flag == "--source" ? &o.source
                              : flag == "--out"    ? &o.out
                                                   : nullptr;
        if (!target)
            break;
        *target = argv[i + 1];
    }
    if (o.csv.empty() || o.names.empty() || o.source.empty() || o.out.empty() || argc != 9) {
        std::fprintf(stderr, "usage: %s --csv RANGES.csv.gz --names iso_3166-1.json --source SOURCE --out GPS.db\n",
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
