#pragma once
// GPS.db's own tables beside the ranges: meta, the name-value pairs that describe the file and
// place and check its packed indexes, and CountryPosition, where the route's markers stand.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace quorvane {

// A prepared statement that finalizes itself.
class Statement {
public:
    // Null when sql does not compile, as for a table the file does not have.
    Statement(sqlite3* db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* Get() const { return stmt_; }
    explicit operator bool() const { return stmt_ != nullptr; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// The value of meta's entry name; empty when there is none (or no meta).
std::string MetaValue(sqlite3* db, const std::string& name);

// The entries named "SET.FIELD" ("country.version"), in the table's order; none without meta.
std::vector<std::pair<std::string, std::string>> MetaEntries(sqlite3* db);

// Where the packed indexes begin: right after the database's last page, where SQLite reads no
// more. meta places each index by its offset from here.
uint64_t IndexesStart(sqlite3* db);

struct CountryPosition {
    std::string code;
    double latitude = 0;
    double longitude = 0;
};

// Every row of CountryPosition. Opens the file read-only for this call alone. Throws
// LocatorError when the file, the table or a row cannot be read (a null or non-numeric position
// counts as unreadable).
std::vector<CountryPosition> ReadCountryPositions(const std::string& databasePath);

}  // namespace quorvane
