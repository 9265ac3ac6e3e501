/*
 * Builds the GPS database file: SQLite tables of country, special-purpose and AS ranges for IPv4
 * and IPv6, plus packed range indexes for lookups. WriteGpsDatabase fills all the tables in one
 * transaction. It then builds a country index (countries merged with special blocks), an AS index,
 * and a joint index that cuts both at each other's bounds. It packs these six into one string,
 * each starting on a 4096-byte boundary, and stores their offsets, sizes, row counts and checksums
 * in meta within the same transaction. AppendIndexes must run after that, with the returned
 * string: it writes the string into the closed file from the offset IndexesStart reports.
 */
#include "gps_db_writer.h"

#include "locator/gps_tables.h"
#include "locator/range_index.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <optional>
#include <sqlite3.h>
#include <stdexcept>
#include <unistd.h>

namespace quorvane {

namespace {

// Each index starts a page, so a reader can map it where it lies.
constexpr size_t indexPage = 4096;

// Owns one SQLite connection and closes it in the destructor. Check turns any code other than
// SQLITE_OK or SQLITE_DONE into std::runtime_error carrying the path and SQLite's message.
class Writer {
public:
    explicit Writer(const std::string& path) : path_(path)
    {
        // sqlite3_open may hand back a handle even on failure, so Check can still read the message
        // from db_.
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK)
            Check(SQLITE_ERROR);
    }
    ~Writer() { sqlite3_close(db_); }
    sqlite3* Handle() const { return db_; }
    // sqlite3_exec runs every statement in sql in turn, so one call can hold several statements
    // joined by semicolons.
    void Exec(const char* sql) { Check(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr)); }
    // Runs sql once for each item, after bind(stmt, item) bound its row.
    template <typename Items, typename Bind>
    void InsertAll(const char* sql, const Items& items, Bind bind)
    {
        sqlite3_stmt* stmt = nullptr;
        Check(sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr));
        for (const auto& item : items) {
            bind(stmt, item);
            const int rc = sqlite3_step(stmt);
            // Reset comes right after step so the next item binds into a clean statement. On
            // failure the statement is finalized before Check throws, so it is not leaked.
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
        // SQLITE_DONE counts as success because step results reach Check too.
        if (rc != SQLITE_OK && rc != SQLITE_DONE)
            throw std::runtime_error(path_ + ": " + (db_ ? sqlite3_errmsg(db_) : "cannot create"));
    }

private:
    std::string path_;
    sqlite3* db_ = nullptr;
};

void BindKey(sqlite3_stmt* stmt, int column, uint32_t key)
{
    // Bound as int64 so IPv4 keys above INT32_MAX stay positive.
    sqlite3_bind_int64(stmt, column, key);
}

void BindKey(sqlite3_stmt* stmt, int column, const Ipv6Number& key)
{
    unsigned char bytes[16];
    Ipv6Bytes(key, bytes);
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since the local array is gone once this
    // returns.
    sqlite3_bind_blob(stmt, column, bytes, 16, SQLITE_TRANSIENT);
}

void BindText(sqlite3_stmt* stmt, int column, const std::string& text)
{
    // SQLITE_STATIC does not copy: text must stay unchanged until the step that follows the bind,
    // which InsertAll runs before moving to the next item.
    sqlite3_bind_text(stmt, column, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

template <typename Key>
void WriteCountries(Writer& w, const char* sql, const std::vector<Range<Key>>& ranges, const GpsData& data)
{
    w.InsertAll(sql, ranges, [&](sqlite3_stmt* stmt, const Range<Key>& r) {
        BindKey(stmt, 1, r.begin);
        BindKey(stmt, 2, r.end);
        // at() throws for a code missing from names instead of inserting an empty name.
        BindText(stmt, 3, data.names.at(r.code));
        BindText(stmt, 4, r.code);
    });
}

template <typename Key>
void WriteSpecial(Writer& w, const char* sql, const std::vector<Range<Key>>& ranges, const SpecialRanges& special)
{
    w.InsertAll(sql, ranges, [&](sqlite3_stmt* stmt, const Range<Key>& r) {
        // For special ranges, code holds the block's index in decimal, which stoul turns back into
        // a number.
        const SpecialBlock& block = special.blocks[std::stoul(r.code)];
        BindKey(stmt, 1, r.begin);
        BindKey(stmt, 2, r.end);
        BindText(stmt, 3, block.name);
        BindText(stmt, 4, block.prefix);
        BindText(stmt, 5, block.rfc);
        BindText(stmt, 6, block.date);
    });
}

template <typename Key>
void WriteAs(Writer& w, const char* sql, const std::vector<AsRange<Key>>& ranges)
{
    w.InsertAll(sql, ranges, [&](sqlite3_stmt* stmt, const AsRange<Key>& r) {
        BindKey(stmt, 1, r.begin);
        BindKey(stmt, 2, r.end);
        // Only the AS number goes on each range; organisations are stored once in AsName.
        sqlite3_bind_int64(stmt, 3, r.code.number);
    });
}

// Each AS's organisation once: repeated on every range, it would double the tables' size.
template <typename Key>
void AddAsNames(std::map<uint32_t, std::string>& names, const std::vector<AsRange<Key>>& ranges)
{
    for (const AsRange<Key>& r : ranges) {
        // try_emplace keeps the first name. A different name for the same number, even one from
        // the other family, throws instead of silently picking one.
        const auto [it, added] = names.try_emplace(r.code.number, r.code.organisation);
        if (!added && it->second != r.code.organisation)
            throw std::runtime_error("AS" + std::to_string(r.code.number) + " is named both '" + it->second + "' and '"
                                     + r.code.organisation + "'");
    }
}

template <typename Key>
struct Answered {
    Key begin, end;
    RangeAnswer answer;
};

// Countries and special-purpose blocks (disjoint) in address order, with their answers.
template <typename Key>
std::vector<Answered<Key>> CountryAnswers(const std::vector<Range<Key>>& countries,
                                          const std::vector<Range<Key>>& specials, const GpsData& data)
{
    std::vector<Answered<Key>> out;
    out.reserve(countries.size() + specials.size());
    size_t c = 0, s = 0;
    while (c < countries.size() || s < specials.size()) {
        // Merges two lists that are each sorted by begin; a tie goes to the special block.
        if (s == specials.size() || (c < countries.size() && countries[c].begin < specials[s].begin)) {
            const Range<Key>& r = countries[c++];
            // Country answers carry the flag false, the code and the name. Special answers carry
            // true, an empty code and the block's name.
            out.push_back({r.begin, r.end, {false, r.code, data.names.at(r.code)}});
        } else {
            const Range<Key>& r = specials[s++];
            out.push_back({r.begin, r.end, {true, "", data.special.blocks[std::stoul(r.code)].name}});
        }
    }
    return out;
}

template <typename Key>
RangeIndex<Key> CountryIndex(const std::vector<Answered<Key>>& countries)
{
    // Rows are added in address order and the index is sealed before it is used.
    RangeIndex<Key> index;
    for (const Answered<Key>& r : countries)
        index.Add(r.begin, r.end, r.answer);
    index.Seal();
    return index;
}

long double Addresses(uint32_t begin, uint32_t end)
{
    // end is inclusive, hence +1. Converting first avoids the uint32 wrap that 0..UINT32_MAX
    // (4294967296 addresses) would cause.
    return static_cast<long double>(end - begin) + 1;
}
long double Addresses(const Ipv6Number& begin, const Ipv6Number& end)
{
    constexpr long double word = 18446744073709551616.0L;  // 2^64
    // A whole space of 2^128 does not fit in 64 bits, so the count is approximated in long double.
    // The lo difference may be negative, e.g. begin {0,5} to end {1,2} gives 2^64 - 3 + 1 = 2^64 -
    // 2.
    return (static_cast<long double>(end.hi) - static_cast<long double>(begin.hi)) * word
        + (static_cast<long double>(end.lo) - static_cast<long double>(begin.lo)) + 1;
}

// Each AS's answer placed before the rows, those holding the most addresses first: a run of
// lookups mostly meets them, and packed side by side their answers share a few cache lines
// instead of taking one each (spread over the answers, they cost a miss a lookup).
template <typename Key>
RangeIndex<Key, AsAnswer> AsIndex(const std::vector<AsRange<Key>>& ases)
{
    RangeIndex<Key, AsAnswer> index;
    // Per AS number: total addresses across its ranges and a pointer to its organisation. The
    // pointer points into ases, which outlives the index's Place calls.
    std::map<uint32_t, std::pair<long double, const std::string*>> held;  // by number
    for (const AsRange<Key>& r : ases) {
        auto& [addresses, organisation] = held[r.code.number];
        addresses += Addresses(r.begin, r.end);
        organisation = &r.code.organisation;
    }
    std::vector<std::pair<long double, uint32_t>> order;
    for (const auto& [number, h] : held)
        order.emplace_back(h.first, number);
    // Largest total first; ties go by the lower number, so the order is the same on every run.
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    for (const auto& [addresses, number] : order)
        index.Place({number, *held[number].second});
    for (const AsRange<Key>& r : ases)
        index.Add(r.begin, r.end, {r.code.number, r.code.organisation});
    index.Seal();
    return index;
}

// Both indexes' rows cut at each other's bounds, each piece with both references (none for a
// gap) into a copy of both indexes' answers: a gap where neither holds, and neighbours with the
// same two made one.
template <typename Key>
RangeIndex<Key, BothRefs> JointIndex(const RangeIndex<Key>& countries, const RangeIndex<Key, AsAnswer>& ases)
{
    RangeIndex<Key, BothRefs> joint;
    // The joint index carries both indexes' answer bytes one after the other. A reference is a
    // row's offset in its own index plus where that index's bytes start here.
    const uint64_t countriesAt = joint.AddAnswerBytes(countries.AnswerBytes());
    const uint64_t asesAt = joint.AddAnswerBytes(ases.AnswerBytes());
    const auto refOf = [](const auto& index, size_t row, uint64_t at) -> uint32_t {
        // A row without an answer (a gap in that index) gets BothRefs::none.
        return index.Answered(row) == index.none ? BothRefs::none : static_cast<uint32_t>(at + index.RefAt(row));
    };
    struct Piece {
        Key begin, end;
        BothRefs both;
    };
    std::optional<Piece> piece;  // not added yet: its neighbour may join it
    const auto add = [&] {
        // A piece equal to BothRefs{} is left out, which leaves a gap in the joint index.
        if (piece && !(piece->both == BothRefs{}))
            joint.Add(piece->begin, piece->end, piece->both);
    };
    Key at{};
    // Sweeps from the lowest key. Each step skips rows that end before at and cuts at the nearer
    // end, e.g. a country row ending at 99 and an AS row ending at 49 give a piece ending at 49,
    // then the next one starts at 50.
    for (size_t c = 0, a = 0;;) {
        while (countries.End(c) < at)
            ++c;
        while (ases.End(a) < at)
            ++a;
        const Key end = ases.End(a) < countries.End(c) ? ases.End(a) : countries.End(c);
        const BothRefs both{refOf(countries, c, countriesAt), refOf(ases, a, asesAt)};
        // A neighbour with the same pair of references extends the pending piece instead of adding
        // a row.
        if (piece && piece->both == both) {
            piece->end = end;
        } else {
            add();
            piece = Piece{at, end, both};
        }
        // Stops at the top key, since RangeKeyAfter has no key after it.
        if (end == RangeKeyTop<Key>())
            break;
        at = RangeKeyAfter(end);
    }
    // Adds the last pending piece, which the loop leaves unadded.
    add();
    joint.Seal();
    return joint;
}

// Both families' packed indexes onto indexes, each starting a page of its own; their places, row
// counts and checksums into meta under prefix4_ and prefix6_.
template <typename Index4, typename Index6>
void AddIndexes(std::string& indexes, const std::string& prefix, const Index4& four, const Index6& six,
                std::map<std::string, std::string>& meta)
{
    const std::pair<int, std::string> packed[] = {{4, four.Pack()}, {6, six.Pack()}};
    const size_t rows[] = {four.Size(), six.Size()};
    for (size_t i = 0; i < 2; ++i) {
        const auto& [family, bytes] = packed[i];
        // Pads with zeros to the next multiple of 4096, e.g. 5000 becomes 8192; the offset is
        // recorded after padding.
        indexes.resize((indexes.size() + indexPage - 1) / indexPage * indexPage, '\0');
        // Keys come out as e.g. "index4_offset" or "asn_index6_checksum".
        const std::string key = prefix + std::to_string(family) + "_";
        meta[key + "offset"] = std::to_string(indexes.size());
        meta[key + "bytes"] = std::to_string(bytes.size());
        meta[key + "rows"] = std::to_string(rows[i]);
        PackedChecksum sum;
        sum.Add(bytes);
        // The checksum covers the packed bytes only, not the padding.
        meta[key + "checksum"] = ChecksumText(sum.Value());
        indexes += bytes;
    }
}

}  // namespace

std::string WriteGpsDatabase(const std::string& path, const GpsData& data)
{
    // The schema, the rows and meta below all go in under the BEGIN at the end of this Exec, and
    // are kept by the COMMIT at the end.
    Writer w(path);
    // A scratch file: no journal, no syncs; it is renamed into place only when complete. The
    // indexes' places and checksums go in with the tables they mirror, in the same transaction.
    w.Exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA page_size=4096;"
           "CREATE TABLE GPS(BeginRange INTEGER PRIMARY KEY, EndRange INTEGER NOT NULL,"
           " Country TEXT, Code TEXT);"
           "CREATE TABLE GPS6(BeginRange BLOB PRIMARY KEY, EndRange BLOB NOT NULL,"
           " Country TEXT, Code TEXT) WITHOUT ROWID;"
           "CREATE TABLE SpecialV4(BeginRange INTEGER PRIMARY KEY, EndRange INTEGER NOT NULL,"
           " Name TEXT, Prefix TEXT, RFC TEXT, Date TEXT);"
           "CREATE TABLE SpecialV6(BeginRange BLOB PRIMARY KEY, EndRange BLOB NOT NULL,"
           " Name TEXT, Prefix TEXT, RFC TEXT, Date TEXT) WITHOUT ROWID;"
           "CREATE TABLE AsV4(BeginRange INTEGER PRIMARY KEY, EndRange INTEGER NOT NULL, Number INTEGER NOT NULL);"
           "CREATE TABLE AsV6(BeginRange BLOB PRIMARY KEY, EndRange BLOB NOT NULL, Number INTEGER NOT NULL)"
           " WITHOUT ROWID;"
           "CREATE TABLE AsName(Number INTEGER PRIMARY KEY, Organisation TEXT NOT NULL);"
           "CREATE TABLE meta(Name TEXT, Value TEXT);"
           "BEGIN");
    WriteCountries(w, "INSERT INTO GPS VALUES(?1, ?2, ?3, ?4)", data.countries4, data);
    WriteCountries(w, "INSERT INTO GPS6 VALUES(?1, ?2, ?3, ?4)", data.countries6, data);
    WriteSpecial(w, "INSERT INTO SpecialV4 VALUES(?1, ?2, ?3, ?4, ?5, ?6)", data.special.v4, data.special);
    WriteSpecial(w, "INSERT INTO SpecialV6 VALUES(?1, ?2, ?3, ?4, ?5, ?6)", data.special.v6, data.special);
    WriteAs(w, "INSERT INTO AsV4 VALUES(?1, ?2, ?3)", data.as4);
    WriteAs(w, "INSERT INTO AsV6 VALUES(?1, ?2, ?3)", data.as6);
    // Both families go into one map, so a number named differently in IPv4 and IPv6 also throws.
    std::map<uint32_t, std::string> asNames;
    AddAsNames(asNames, data.as4);
    AddAsNames(asNames, data.as6);
    w.InsertAll("INSERT INTO AsName VALUES(?1, ?2)", asNames,
                [&](sqlite3_stmt* stmt, const std::pair<const uint32_t, std::string>& name) {
                    sqlite3_bind_int64(stmt, 1, name.first);
                    BindText(stmt, 2, name.second);
                });

    // A copy of the source meta; index entries set through operator[] overwrite any entry of the
    // same name.
    std::map<std::string, std::string> meta = data.meta;
    const std::vector<Answered<uint32_t>> countries4 = CountryAnswers(data.countries4, data.special.v4, data);
    const std::vector<Answered<Ipv6Number>> countries6 = CountryAnswers(data.countries6, data.special.v6, data);
    std::string indexes;
    // The country indexes hold special blocks as well as countries, as merged by CountryAnswers.
    const RangeIndex<uint32_t> country4 = CountryIndex(countries4);
    const RangeIndex<Ipv6Number> country6 = CountryIndex(countries6);
    const RangeIndex<uint32_t, AsAnswer> as4 = AsIndex(data.as4);
    const RangeIndex<Ipv6Number, AsAnswer> as6 = AsIndex(data.as6);
    AddIndexes(indexes, "index", country4, country6, meta);
    AddIndexes(indexes, "asn_index", as4, as6, meta);
    // The joint indexes are built from the indexes already packed above, so references match their
    // answer bytes.
    AddIndexes(indexes, "joint_index", JointIndex(country4, as4), JointIndex(country6, as6), meta);
    w.InsertAll("INSERT INTO meta VALUES(?1, ?2)", meta,
                [&](sqlite3_stmt* stmt, const std::pair<const std::string, std::string>& entry) {
                    BindText(stmt, 1, entry.first);
                    BindText(stmt, 2, entry.second);
                });
    w.Exec("COMMIT");
    // The indexes are not in the file yet; the caller passes this string to AppendIndexes.
    return indexes;
}

void AppendIndexes(const std::string& path, const std::string& indexes)
{
    uint64_t start = 0;
    {
        // The connection lives only in this block, so it is closed before the file is written
        // through a raw descriptor.
        Writer w(path);
        start = IndexesStart(w.Handle());
    }
    const auto fail = [&](const char* what) {
        throw std::runtime_error(path + ": cannot " + what + " the indexes: " + std::strerror(errno));
    };
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        fail("open the file for");
    // Cut first: whatever followed the last page before is no part of these.
    bool good = start > 0 && ::ftruncate(fd, static_cast<off_t>(start)) == 0;
    // pwrite may write fewer bytes than asked, so the loop goes on from done; EINTR retries, and 0
    // or any other error stops the loop as a failure.
    for (size_t done = 0; good && done < indexes.size();) {
        const ssize_t put =
            ::pwrite(fd, indexes.data() + done, indexes.size() - done, static_cast<off_t>(start + done));
        if (put < 0 && errno == EINTR)
            continue;
        good = put > 0;
        done += good ? static_cast<size_t>(put) : 0;
    }
    if (!good) {
        // close may overwrite errno, so it is saved to let the message show the write error.
        const int saved = errno;
        ::close(fd);
        errno = saved;
        fail("write");
    }
    // A failed close is reported as a failed write.
    if (::close(fd) != 0)
        fail("write");
}

}  // namespace quorvane
