/*
 * Wraps SQLite statements so that they finalize when they go out of scope, and reads GPS.db's side
 * tables through them: meta entries, the byte offset past the last page, and CountryPosition rows.
 * The meta readers treat a statement that does not compile as an absent table and answer empty.
 * ReadCountryPositions instead hands a missing table or a failed step to the database's Fail, and
 * throws LocatorError for a malformed row.
 */
#include "locator/gps_tables.h"

#include "locator/locator_error.h"
#include "locator/range_database.h"
#include "locator/range_rows.h"

#include <sqlite3.h>

namespace quorvane {

Statement::Statement(sqlite3* db, const char* sql)
{
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
        // On failure the handle is reset to null, so operator bool reports the statement as
        // unusable; finalizing null is a no-op in SQLite.
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
}

Statement::~Statement()
{
    sqlite3_finalize(stmt_);
}

std::string MetaValue(sqlite3* db, const std::string& name)
{
    const Statement stmt(db, "SELECT Value FROM meta WHERE Name = ?1");
    if (!stmt)
        return {};
    // SQLITE_STATIC is enough here: name outlives the statement, which is finalized before this
    // function returns.
    sqlite3_bind_text(stmt.Get(), 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
    return sqlite3_step(stmt.Get()) == SQLITE_ROW ? std::string(ColumnBytes(stmt.Get(), 0)) : std::string();
}

std::vector<std::pair<std::string, std::string>> MetaEntries(sqlite3* db)
{
    std::vector<std::pair<std::string, std::string>> entries;
    // instr(Name, '.') > 1 keeps names with a dot after at least one character, so dotless names
    // and names such as ".x" are left out.
    const Statement stmt(db, "SELECT Name, Value FROM meta WHERE instr(Name, '.') > 1");
    while (stmt && sqlite3_step(stmt.Get()) == SQLITE_ROW)
        entries.emplace_back(ColumnBytes(stmt.Get(), 0), ColumnBytes(stmt.Get(), 1));
    return entries;
}

uint64_t IndexesStart(sqlite3* db)
{
    const auto pragma = [&](const char* sql) -> uint64_t {
        const Statement stmt(db, sql);
        return stmt && sqlite3_step(stmt.Get()) == SQLITE_ROW
            ? static_cast<uint64_t>(sqlite3_column_int64(stmt.Get(), 0))
            : 0;
    };
    return pragma("PRAGMA page_count") * pragma("PRAGMA page_size");
}

std::vector<CountryPosition> ReadCountryPositions(const std::string& databasePath)
{
    const RangeDatabase db(databasePath);
    const Statement rows(db.Handle(), "SELECT Code, Latitude, Longitude FROM CountryPosition");
    if (!rows)
        db.Fail();
    const auto numeric = [&](int column) {
        const int type = sqlite3_column_type(rows.Get(), column);
        return type == SQLITE_FLOAT || type == SQLITE_INTEGER;
    };
    std::vector<CountryPosition> positions;
    int rc;
    while ((rc = sqlite3_step(rows.Get())) == SQLITE_ROW) {
        if (sqlite3_column_type(rows.Get(), 0) == SQLITE_NULL || !numeric(1) || !numeric(2))
            throw LocatorError(databasePath, "a CountryPosition row without code or position");
        positions.push_back({std::string(ColumnBytes(rows.Get(), 0)), sqlite3_column_double(rows.Get(), 1),
                             sqlite3_column_double(rows.Get(), 2)});
    }
    if (rc != SQLITE_DONE)
        db.Fail();
    return positions;
}

}  // namespace quorvane
