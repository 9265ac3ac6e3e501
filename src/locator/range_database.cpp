/*
 * Opens an SQLite file read-only as an immutable URI and answers point lookups on the GPS range
 * table through one prepared statement. Select must come first: it builds the statement from the
 * chosen columns followed by EndRange, and selected_ records EndRange's index. Find places that
 * statement on a row, and Type, Integer, Real and Text read that row until the next Find or
 * Select. Failures are thrown as LocatorError, with a cause taken from stat when the file itself
 * is at fault.
 */
#include "locator/range_database.h"

#include "locator/address_number.h"
#include "locator/locator_error.h"

#include <algorithm>
#include <cctype>
#include <sqlite3.h>
#include <sys/stat.h>

namespace quorvane {

// The match ignores ASCII case only, so "endrange" gives "EndRange". The result points into a
// string literal, so it is a NUL-terminated string that stays valid.
const char* ColumnName(std::string_view name)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (const std::string_view column : {"BeginRange", "EndRange", "Country", "Code"}) {
        if (name.size() == column.size() && std::equal(name.begin(), name.end(), column.begin(), [&](char a, char b) {
                return lower(a) == lower(b);
            }))
            return column.data();
    }
    return nullptr;
}

namespace {

// Every byte other than letters, digits and / . - _ ~ is percent-encoded, so characters such as ?
// # and % stay part of the path: "a b#" becomes "file:a%20b%23?immutable=1".
std::string ImmutableUri(const std::string& path)
{
    std::string uri = "file:";
    for (const char c : path) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            uri += c;
        } else {
            static constexpr char hex[] = "0123456789ABCDEF";
            uri += '%';
            uri += hex[u >> 4];
            uri += hex[u & 15];
        }
    }
    return uri + "?immutable=1";
}

// SQLite's words for a missing file, a folder or an empty file are vague ("unable to open",
// "no such table"). Looked at only after a failure, so a good lookup costs no extra system call.
std::string Reason(const std::string& path, const std::string& sqliteMessage)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return "file not found";
    if (!S_ISREG(info.st_mode))
        return "not a regular file";
    if (info.st_size == 0)
        return "empty file";
    return sqliteMessage;
}

}  // namespace

RangeDatabase::RangeDatabase(std::string filePath) : path_(std::move(filePath))
{
    // immutable: no locks, no journal probes per statement. The file is only ever replaced whole
    // (the generator renames a finished file into place), never changed while open.
    const int rc = sqlite3_open_v2(ImmutableUri(path_).c_str(), &db_,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK)
        return;
    // db_ is null only when SQLite could not allocate a handle; otherwise the handle carries the
    // message and must still be closed.
    const std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    throw LocatorError(path_, Reason(path_, reason));
}

RangeDatabase::~RangeDatabase()
{
    sqlite3_finalize(lookup_);
    sqlite3_close(db_);
}

void RangeDatabase::Fail() const
{
    throw LocatorError(path_, Reason(path_, sqlite3_errmsg(db_)));
}

void RangeDatabase::Select(std::initializer_list<const char*> columns)
{
    std::string sql = "SELECT ";
    for (const char* column : columns)
        sql.append(column).append(", ");
    // The primary key finds the one candidate; a range test over both bounds would walk every
    // lower row.
    sql += "EndRange FROM GPS WHERE BeginRange <= ?1 ORDER BY BeginRange DESC LIMIT 1";
    // lookup_ is cleared before preparing, so a failed prepare leaves no finalized statement for
    // the destructor to finalize again.
    sqlite3_finalize(lookup_);
    lookup_ = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &lookup_, nullptr) != SQLITE_OK)
        Fail();
    // EndRange comes after the selected columns, so their count is its zero-based index:
    // Select({"Country", "Code"}) puts it at column 2.
    selected_ = static_cast<int>(columns.size());
}

bool RangeDatabase::Find(double n)
{
    // Reset first, so rebinding works even after an earlier row or a failed step; a key out of
    // range then reports zero steps.
    sqlite3_reset(lookup_);
    lastSteps_ = 0;
    const std::optional<uint32_t> key = AddressKey(n);
    if (!key)
        return false;
    // Passing 1 zeroes the counter, so the read after the step counts this lookup alone.
    sqlite3_stmt_status(lookup_, SQLITE_STMTSTATUS_VM_STEP, 1);
    sqlite3_bind_int64(lookup_, 1, *key);
    const int rc = sqlite3_step(lookup_);
    lastSteps_ = sqlite3_stmt_status(lookup_, SQLITE_STMTSTATUS_VM_STEP, 0);
    if (rc == SQLITE_DONE)
        return false;
    if (rc != SQLITE_ROW) {
        sqlite3_reset(lookup_);
        Fail();
    }
    // The greatest BeginRange at or below the key may still end before it. Begin 90 and end 99
    // with key 100 fall in a gap and give false. Text or null never covers a key.
    switch (sqlite3_column_type(lookup_, selected_)) {
    case SQLITE_INTEGER: return sqlite3_column_int64(lookup_, selected_) >= static_cast<sqlite3_int64>(*key);
    case SQLITE_FLOAT: return sqlite3_column_double(lookup_, selected_) >= static_cast<double>(*key);
    default: return false;
    }
}

RangeDatabase::Cell RangeDatabase::Type(int column) const
{
    switch (sqlite3_column_type(lookup_, column)) {
    case SQLITE_INTEGER: return Cell::Integer;
    case SQLITE_FLOAT: return Cell::Real;
    case SQLITE_NULL: return Cell::Null;
    default: return Cell::Text;
    }
}

int64_t RangeDatabase::Integer(int column) const
{
    return sqlite3_column_int64(lookup_, column);
}

double RangeDatabase::Real(int column) const
{
    return sqlite3_column_double(lookup_, column);
}

std::string_view RangeDatabase::Text(int column) const
{
    // A NULL column gives a null pointer, which is returned as an empty view; the bytes belong to
    // the statement.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(lookup_, column));
    if (!text)
        return {};
    return {text, static_cast<size_t>(sqlite3_column_bytes(lookup_, column))};
}

}  // namespace quorvane
