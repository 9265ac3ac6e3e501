#pragma once
// The range table GPS(BeginRange, EndRange, Country, Code) in an SQLite file, opened read-only.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace quorvane {

// The canonical name of one of the table's four columns, matched without regard to case;
// nullptr for any other name, which therefore never reaches SQL text.
const char* ColumnName(std::string_view name);

class RangeDatabase {
public:
    // Throws LocatorError when the file is missing, empty, not a file or not a database.
    explicit RangeDatabase(std::string path);
    ~RangeDatabase();
    RangeDatabase(const RangeDatabase&) = delete;
    RangeDatabase& operator=(const RangeDatabase&) = delete;

    const std::string& Path() const { return path_; }
    sqlite3* Handle() const { return db_; }

    // Prepares the lookup of these canonical column names. Throws LocatorError when the table
    // or a column is missing.
    void Select(std::initializer_list<const char*> columns);
    // Moves to the row whose range holds n: the greatest BeginRange <= n, if its EndRange >= n
    // too. False when there is none or n is not an integer in 0..4294967295.
    bool Find(double n);
    // A selected column of the found row.
    enum class Cell { Null, Integer, Real, Text };
    Cell Type(int column) const;
    int64_t Integer(int column) const;
    double Real(int column) const;
    // UTF-8, valid until the next Find; empty for null.
    std::string_view Text(int column) const;
    // Virtual-machine steps the last Find took: the cost of one lookup, independent of timing.
    int LastVmSteps() const { return lastSteps_; }

    // Throws LocatorError with SQLite's message for the last failure.
    [[noreturn]] void Fail() const;

private:
    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* lookup_ = nullptr;
    int selected_ = 0;
    int lastSteps_ = 0;
};

}  // namespace quorvane
