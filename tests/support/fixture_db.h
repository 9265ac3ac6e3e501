#pragma once
// Small range databases written by the tests themselves.

#include <fstream>
#include <sqlite3.h>
#include <string>

#include <gtest/gtest.h>

namespace quorvane::test {

// Runs sql on a new database file at path.
inline void MakeDatabase(const std::string& path, const char* sql)
{
    std::remove(path.c_str());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// A few ranges with a gap, a null Country, ranges at both ends of the address space and one
// that only an out-of-range part reaches.
constexpr const char* smallRanges =
    "CREATE TABLE GPS(BeginRange INTEGER PRIMARY KEY, EndRange INTEGER, Country TEXT, Code TEXT);"
    "INSERT INTO GPS VALUES(0, 0, 'Zeroland', 'ZR');"
    "INSERT INTO GPS VALUES(300, 300, 'Lowland', 'LO');"
    "INSERT INTO GPS VALUES(16909056, 16909311, 'Testland', 'TL');"  // 1.2.3.0 - 1.2.3.255
    "INSERT INTO GPS VALUES(16909312, 16909567, NULL, 'NC');"  // 1.2.4.0 - 1.2.4.255
    "INSERT INTO GPS VALUES(4294967040, 4294967295, 'Topland', 'TP');";  // 255.255.255.0 - max

inline void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string RealDatabase()
{
    return QUORVANE_BUILD_DIR "/GPS.db";
}

}  // namespace quorvane::test
