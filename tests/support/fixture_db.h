#pragma once
// Small range databases written by the tests themselves.

#include <fstream>
#include <initializer_list>
#include <sqlite3.h>
#include <string>

#include <gtest/gtest.h>

namespace quorvane::test {

// Runs each part's statements in turn on a new database file at path. (Parts, not one string
// joined with +: GCC 12 takes such chains for writes out of bounds when its headers come
// precompiled.)
inline void MakeDatabase(const std::string& path, std::initializer_list<std::string> parts)
{
    std::remove(path.c_str());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    int rc = SQLITE_OK;
    std::string message;
    for (const std::string& sql : parts) {
        char* error = nullptr;
        rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
        message = error ? error : "";
        sqlite3_free(error);
        if (rc != SQLITE_OK)
            break;
    }
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

inline void MakeDatabase(const std::string& path, const char* sql)
{
    MakeDatabase(path, {std::string(sql)});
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

// smallRanges with special-purpose blocks and IPv6, as the locator page reads
// them. 192.168.0.0/16 also lies in a country, as the source data has it;
// 0.0.0.0 is both Zeroland and a block.
inline std::string SpecialRanges()
{
    std::string sql = smallRanges;
    return sql.append(
        "INSERT INTO GPS VALUES(3232235520, 3232301055, 'Australia', 'AU');"
        "CREATE TABLE SpecialV4(BeginRange INTEGER PRIMARY KEY, EndRange INTEGER, Name TEXT);"
        "INSERT INTO SpecialV4 VALUES(0, 0, 'This host on this network');"
        "INSERT INTO SpecialV4 VALUES(167772160, 184549375, 'Private-Use');"  // 10.0.0.0/8
        "INSERT INTO SpecialV4 VALUES(3227017984, 3227018239, 'Deprecated (6to4 Relay Anycast)');"  // 192.88.99.0/24
        "INSERT INTO SpecialV4 VALUES(3232235520, 3232301055, 'Private-Use');"  // 192.168.0.0/16
        "CREATE TABLE GPS6(BeginRange BLOB PRIMARY KEY, EndRange BLOB, Country TEXT, Code TEXT);"
        "INSERT INTO GPS6 VALUES(X'20030000000000000000000000000000', X'20031FFFFFFFFFFFFFFFFFFFFFFFFFFF',"
        " 'Germany', 'DE');"
        "CREATE TABLE SpecialV6(BeginRange BLOB PRIMARY KEY, EndRange BLOB, Name TEXT);"
        "INSERT INTO SpecialV6 VALUES(X'00000000000000000000000000000001', X'00000000000000000000000000000001',"
        " 'Loopback Address');"
        "INSERT INTO SpecialV6 VALUES(X'FE800000000000000000000000000000', X'FEBFFFFFFFFFFFFFFFFFFFFFFFFFFFFF',"
        " 'Link-Local Unicast');");
}

// The AS tables and meta as the generator writes them, without packed indexes (so the tables
// answer), over smallRanges: an AS in part of a country's range, an AS where no country is, an
// AS without an organisation, one whose organisation holds what output must escape, and an IPv6
// range. meta describes two known data sets, in the wrong order, and one this build does not know.
constexpr const char* asRanges =
    "CREATE TABLE AsV4(BeginRange INTEGER PRIMARY KEY, EndRange INTEGER NOT NULL, Number INTEGER NOT NULL);"
    "INSERT INTO AsV4 VALUES(16909056, 16909183, 64500);"  // 1.2.3.0 - 1.2.3.127
    "INSERT INTO AsV4 VALUES(16909568, 16909568, 64501);"  // 1.2.5.0, no country
    "INSERT INTO AsV4 VALUES(4294967040, 4294967295, 64502);"
    "CREATE TABLE AsV6(BeginRange BLOB PRIMARY KEY, EndRange BLOB NOT NULL, Number INTEGER NOT NULL)"
    " WITHOUT ROWID;"
    "INSERT INTO AsV6 VALUES(X'20010db8000000000000000000000000', X'20010db8ffffffffffffffffffffffff', 4200000000);"
    "CREATE TABLE AsName(Number INTEGER PRIMARY KEY, Organisation TEXT NOT NULL);"
    "INSERT INTO AsName VALUES(64500, 'Example, Inc.');"
    "INSERT INTO AsName VALUES(64501, 'Tab\tand \"quote\"');"
    "INSERT INTO AsName VALUES(4200000000, 'Six');"
    "CREATE TABLE meta(Name TEXT, Value TEXT);"
    "INSERT INTO meta VALUES('asn.name', 'AS fixture'), ('asn.version', '2'), ('asn.date', '2020-02-02'),"
    " ('asn.licence', 'CC0'), ('zz.name', 'Other'), ('country.name', 'Country fixture'),"
    " ('country.version', '1'), ('country.licence', 'CC0'), ('index4_rows', '7');";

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
