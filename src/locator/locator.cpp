#include "locator/locator.h"

#include "locator/locator_error.h"

#include <array>
#include <cmath>
#include <sqlite3.h>

namespace quorvane {

namespace {

std::string_view ColumnBytes(sqlite3_stmt* stmt, int column)
{
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, column));
    return bytes ? std::string_view(bytes, static_cast<size_t>(sqlite3_column_bytes(stmt, column)))
                 : std::string_view();
}

// An IPv4 bound as the table holds it; nullopt for anything but an integer in 0..4294967295.
std::optional<uint32_t> Bound4(sqlite3_stmt* stmt, int column)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER: {
        const sqlite3_int64 v = sqlite3_column_int64(stmt, column);
        if (v >= 0 && v <= 4294967295LL)
            return static_cast<uint32_t>(v);
        return std::nullopt;
    }
    case SQLITE_FLOAT: {
        const double v = sqlite3_column_double(stmt, column);
        if (v >= 0.0 && v <= 4294967295.0)
            return static_cast<uint32_t>(std::floor(v));
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

std::optional<Ipv6Number> Bound6(sqlite3_stmt* stmt, int column)
{
    const std::string_view bytes = ColumnBytes(stmt, column);
    if (sqlite3_column_type(stmt, column) != SQLITE_BLOB || bytes.size() != 16)
        return std::nullopt;
    return Ipv6FromBytes(reinterpret_cast<const unsigned char*>(bytes.data()));
}

std::string MetaValue(sqlite3* db, const std::string& name)
{
    sqlite3_stmt* stmt = nullptr;
    std::string value;
    if (sqlite3_prepare_v2(db, "SELECT Value FROM meta WHERE Name = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(stmt, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
        if (sqlite3_step(stmt) == SQLITE_ROW)
            value = std::string(ColumnBytes(stmt, 0));
    }
    sqlite3_finalize(stmt);
    return value;
}

}  // namespace

Locator::Locator(const std::string& databasePath, Source source) : db_(databasePath), source_(source)
{
    country4_ = Prepare("SELECT BeginRange, EndRange, Code, Country FROM GPS WHERE BeginRange <= ?1"
                        " ORDER BY BeginRange DESC LIMIT 1",
                        true);
    special4_ = Prepare("SELECT BeginRange, EndRange, Name FROM SpecialV4 WHERE BeginRange <= ?1"
                        " ORDER BY BeginRange DESC LIMIT 1",
                        false);
}

Locator::~Locator()
{
    for (sqlite3_stmt* stmt : {country4_, special4_, country6_, special6_})
        sqlite3_finalize(stmt);
}

sqlite3_stmt* Locator::Prepare(const char* sql, bool required)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_.Handle(), sql, -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        if (required)
            db_.Fail();
        return nullptr;  // a file from before that table: nothing in it
    }
    return stmt;
}

template <typename Key>
std::optional<RangeIndex<Key>> Locator::LoadIndex(int family)
{
    if (source_ == Source::Tables)
        return std::nullopt;
    const std::string prefix = "index" + std::to_string(family) + "_";
    const std::string rows = MetaValue(db_.Handle(), prefix + "rows");
    const std::string checksum = MetaValue(db_.Handle(), prefix + "checksum");
    if (rows.empty() || checksum.empty())
        return std::nullopt;
    // Read from the mapped file straight into the index's arrays: no copy of the blob in between,
    // which at this size costs more than the lookups of a large batch.
    sqlite3_exec(db_.Handle(), "PRAGMA mmap_size = 268435456", nullptr, nullptr, nullptr);
    sqlite3_blob* blob = nullptr;
    if (sqlite3_blob_open(db_.Handle(), "main", "LookupIndex", "Data", family, 0, &blob) != SQLITE_OK) {
        sqlite3_blob_close(blob);
        return std::nullopt;
    }
    uint64_t sum = 0;
    std::optional<RangeIndex<Key>> index = RangeIndex<Key>::Unpack(
        [&](void* to, size_t size, size_t offset) {
            return size == 0
                || sqlite3_blob_read(blob, to, static_cast<int>(size), static_cast<int>(offset)) == SQLITE_OK;
        },
        static_cast<size_t>(sqlite3_blob_bytes(blob)), sum);
    sqlite3_blob_close(blob);
    if (index && (ChecksumText(sum) != checksum || std::to_string(index->Size()) != rows))
        index.reset();
    return index;
}

Location Locator::Find(const IpAddress& address)
{
    Location at;
    if (!address.v6) {
        if (!tried4_) {
            tried4_ = true;
            index4_ = LoadIndex<uint32_t>(4);
        }
        if (!index4_)
            return FromTables(address);
        const size_t row = index4_->Find(address.v4);
        if (row == RangeIndex4::none)
            return at;
        const RangeAnswer& answer = index4_->Answer(row);
        at.kind = answer.special ? Location::Kind::Special : Location::Kind::Country;
        at.code = answer.code;
        at.name = answer.name;
        at.first = {false, index4_->Begin(row), {}};
        at.last = {false, index4_->End(row), {}};
        return at;
    }
    if (!tried6_) {
        tried6_ = true;
        index6_ = LoadIndex<Ipv6Number>(6);
    }
    if (!index6_)
        return FromTables(address);
    const size_t row = index6_->Find(address.number);
    if (row == RangeIndex6::none)
        return at;
    const RangeAnswer& answer = index6_->Answer(row);
    at.kind = answer.special ? Location::Kind::Special : Location::Kind::Country;
    at.code = answer.code;
    at.name = answer.name;
    at.first = {true, 0, index6_->Begin(row)};
    at.last = {true, 0, index6_->End(row)};
    return at;
}

Location Locator::FromTables(const IpAddress& address)
{
    if (address.v6 && !prepared6_) {
        prepared6_ = true;
        country6_ = Prepare("SELECT BeginRange, EndRange, Code, Country FROM GPS6 WHERE BeginRange <= ?1"
                            " ORDER BY BeginRange DESC LIMIT 1",
                            false);
        special6_ = Prepare("SELECT BeginRange, EndRange, Name FROM SpecialV6 WHERE BeginRange <= ?1"
                            " ORDER BY BeginRange DESC LIMIT 1",
                            false);
    }
    unsigned char key6[16];
    Ipv6Bytes(address.number, key6);
    // Special-purpose blocks first: the generator keeps them out of the country tables, but a
    // table written by hand may not.
    Location at;
    const std::array<sqlite3_stmt*, 2> statements =
        address.v6 ? std::array{special6_, country6_} : std::array{special4_, country4_};
    for (sqlite3_stmt* stmt : statements) {
        if (!stmt)
            continue;
        const bool special = stmt == special4_ || stmt == special6_;
        sqlite3_reset(stmt);
        if (address.v6)
            sqlite3_bind_blob(stmt, 1, key6, 16, SQLITE_TRANSIENT);
        else
            sqlite3_bind_int64(stmt, 1, address.v4);
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE)
            continue;
        if (rc != SQLITE_ROW) {
            sqlite3_reset(stmt);
            db_.Fail();
        }
        bool holds = false;
        if (address.v6) {
            const std::optional<Ipv6Number> first = Bound6(stmt, 0), last = Bound6(stmt, 1);
            holds = first && last && *last >= address.number;
            if (holds) {
                at.first = {true, 0, *first};
                at.last = {true, 0, *last};
            }
        } else {
            const std::optional<uint32_t> last = Bound4(stmt, 1);
            holds = last && *last >= address.v4;
            if (holds) {
                at.first = {false, Bound4(stmt, 0).value_or(address.v4), {}};
                at.last = {false, *last, {}};
            }
        }
        if (!holds)
            continue;
        if (special) {
            code_.clear();
            name_ = ColumnBytes(stmt, 2);
            at.kind = Location::Kind::Special;
        } else {
            code_ = ColumnBytes(stmt, 2);
            name_ = ColumnBytes(stmt, 3);
            at.kind = Location::Kind::Country;
        }
        sqlite3_reset(stmt);
        at.code = code_;
        at.name = name_;
        return at;
    }
    return {};
}

}  // namespace quorvane
