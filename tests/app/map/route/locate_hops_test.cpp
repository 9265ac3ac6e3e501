/*
 * Tests how traced hops get their places on the map. Country positions are read from a SQLite file
 * in the layout the generator writes. A caller-given lookup turns each hop's address into a
 * country code, and that code is then looked up in the positions map. LocateHops takes the parsed
 * hops, the lookup and the positions. LocateTrace combines the trace, the real locator and the
 * file's positions, and throws LocatorError when the file cannot supply them. Hops with no
 * address, no country or no position keep their number but carry no place.
 */
#include "app/map/route/locate_hops.h"

#include "app/map/route/country_positions.h"
#include "generators/gps_db/country_points.h"
#include "locator/locator.h"
#include "locator/locator_error.h"
#include "tests/support/fixture_db.h"
#include "tests/support/trace_fixtures.h"

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::route;

namespace {

// Each test gets a temporary directory in which GPS.db can be created or left missing.
class CountryPositionsFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    std::string Path() const { return dir.filePath("GPS.db").toStdString(); }
    // Opening creates the file if it is absent, so a test can build the database up step by step
    // between reads.
    void Exec(const char* sql)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(Path().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    QTemporaryDir dir;
};

TEST_F(CountryPositionsFile, ReadsWhatTheGeneratorWrites)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Path().c_str(), &db), SQLITE_OK);
    // WriteCountryPositions is the generator's own writer, so this checks that writer and reader
    // agree on the table.
    WriteCountryPositions(db, {{"FR", 47.236, 2.43}, {"JP", 36.164, 138.567}});
    sqlite3_close(db);

    const std::map<QString, HopPlace> positions = ReadCountryPositions(Path());
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(positions.at("FR").code, "FR");
    EXPECT_DOUBLE_EQ(positions.at("FR").latitude, 47.236);
    EXPECT_DOUBLE_EQ(positions.at("JP").longitude, 138.567);
}

TEST_F(CountryPositionsFile, AFileThatCannotAnswerThrows)
{
    // The states come in order: the file missing, then only an older table, then a row with a NULL
    // latitude; each must throw.
    EXPECT_THROW(ReadCountryPositions(Path()), LocatorError);  // missing
    Exec("CREATE TABLE GPS(BeginRange INTEGER PRIMARY KEY, EndRange INTEGER, Country TEXT, Code TEXT)");
    EXPECT_THROW(ReadCountryPositions(Path()), LocatorError);  // a database from before the table
    Exec("CREATE TABLE CountryPosition(Code TEXT PRIMARY KEY, Latitude REAL, Longitude REAL);"
         "INSERT INTO CountryPosition VALUES('DE', 51.6, 9.9), ('XX', NULL, 1)");
    try {
        ReadCountryPositions(Path());
        ADD_FAILURE() << "a row without a position was read";
    } catch (const LocatorError& e) {
        // The error keeps the path of the file that failed.
        EXPECT_EQ(e.Path(), Path());
    }
}

TEST(LocateHops, EachHopPlacedAtItsCountryOrLeftWithout)
{
    // clang-format off
    const std::map<QString, HopPlace> positions = {
        {"DE", {"DE", 51.6, 9.9}},
        {"JP", {"JP", 36.2, 138.6}},
    };
    // clang-format on
    int asked = 0;
    // Counts the lookups, so the test can prove that an unanswered hop is never sent to the
    // lookup.
    const auto countryOf = [&](const QString& address) {
        ++asked;
        return test::FixtureCountryOf(address);
    };
    const std::vector<LocatedHop> located = LocateHops(ReadTraceHops(test::kTraceV6), countryOf, positions);
    ASSERT_EQ(located.size(), 4u);
    EXPECT_FALSE(located[0].place);  // link-local: no country
    ASSERT_TRUE(located[1].place);
    EXPECT_EQ(located[1].place->code, "DE");
    EXPECT_DOUBLE_EQ(located[1].place->latitude, 51.6);
    EXPECT_FALSE(located[2].place);  // unanswered
    EXPECT_EQ(located[3].number, 4);
    EXPECT_EQ(located[3].place->code, "JP");
    // Four hops and three lookups: only the unanswered hop was skipped, while the link-local hop
    // was asked and got no country.
    EXPECT_EQ(asked, 3);  // the unanswered hop is not looked up

    // A country without a position is left off as well.
    const std::vector<LocatedHop> v4 = LocateHops(ReadTraceHops(test::kTraceV4), countryOf, positions);
    // Any code the fixtures give that is not in the two-entry positions map must leave the hop
    // without a place.
    for (const LocatedHop& hop : v4)
        EXPECT_TRUE(!hop.place || hop.place->code == "DE" || hop.place->code == "JP") << hop.number;
}

// The fixtures' answers are what the real database says.
TEST(LocateHops, TheRealLocatorAnswersAsTheFixturesWereRecorded)
{
    // Compares the recorded fixture answers with the real database, so fixtures that no longer
    // match it fail here.
    Locator locator(test::RealDatabase());
    const CountryOfAddress countryOf = LocatorCountryOf(locator);
    for (const QString& trace : {test::kTraceV4, test::kTraceV6})
        for (const TraceHop& hop : ReadTraceHops(trace)) {
            if (!hop.address.isEmpty()) {
                EXPECT_EQ(countryOf(hop.address), test::FixtureCountryOf(hop.address)) << hop.address.toStdString();
            }
        }
    // Private and unparseable addresses both yield an empty code rather than an exception.
    EXPECT_EQ(countryOf("192.168.1.1"), "");  // special-purpose, although a source once put it in a country
    EXPECT_EQ(countryOf("not an address"), "");
}

TEST(LocateHops, LocateTraceUsesTheLocatorAndTheFilesPositions)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("GPS.db");
    ASSERT_TRUE(QFile::copy(QString::fromStdString(test::RealDatabase()), path));
    // A copy may keep the source's read-only mode; owner write is needed for the DROP and the
    // insert below.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toStdString().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "DROP TABLE IF EXISTS CountryPosition", nullptr, nullptr, nullptr), SQLITE_OK);
    // Without the CountryPosition table, LocateTrace throws instead of returning hops without
    // places.
    EXPECT_THROW(LocateTrace(test::kTraceV4, path.toStdString()), LocatorError);  // no positions

    WriteCountryPositions(db, {{"DE", 51.6, 9.9}, {"US", 39.2, -98.1}, {"JP", 36.2, 138.6}});
    sqlite3_close(db);

    const std::vector<LocatedHop> hops = LocateTrace(test::kTraceV4, path.toStdString());
    std::vector<std::pair<int, QString>> placed;
    for (const LocatedHop& hop : hops)
        if (hop.place)
            placed.emplace_back(hop.number, hop.place->code);
    // NL and GB have no position in this file; 1 is private, 2 and 10 unanswered.
    // clang-format off
    const std::vector<std::pair<int, QString>> expected = {
        {3, "DE"},
        {4, "DE"},
        {5, "DE"},
        {8, "US"},
        {9, "US"},
        {11, "US"},
        {12, "JP"},
        {13, "JP"},
    };
    // clang-format on
    EXPECT_EQ(placed, expected);
    // All 13 hops come back, placed or not, though only 8 of them have a place.
    EXPECT_EQ(hops.size(), 13u);
}

}  // namespace
