/*
 * Checks the reads from the GPS database that sit beside the range lookups. MetaValue and
 * MetaEntries query the meta table through an open RangeDatabase handle. ReadCountryPositions
 * opens a file by path and returns its CountryPosition rows, or throws LocatorError naming that
 * path. Each test gets a temporary folder and rebuilds GPS.db there as it needs.
 */
#include "locator/gps_tables.h"

#include "locator/locator_error.h"
#include "locator/range_database.h"
#include "tests/support/fixture_db.h"

#include <QTemporaryDir>

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

class GpsTables : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Recomputed from dir on each call, so MakeDatabase and std::remove always work on the same
    // name and each build replaces the last.
    std::string Path() const { return dir.filePath(QStringLiteral("GPS.db")).toStdString(); }
    QTemporaryDir dir;
};

TEST_F(GpsTables, MetaValuesAndTheDataSetsEntries)
{
    // The two extra meta rows are names MetaEntries must leave out: one starting with a dot and
    // one with no dot at all.
    test::MakeDatabase(Path(),
                       {test::smallRanges, test::asRanges, "INSERT INTO meta VALUES('.hidden', 'x'), ('nodot', 'y');"});
    const RangeDatabase db(Path());
    // Values come back as text even for counts, and an absent name gives the empty string rather
    // than an error.
    EXPECT_EQ(MetaValue(db.Handle(), "asn.version"), "2");
    EXPECT_EQ(MetaValue(db.Handle(), "index4_rows"), "7");
    EXPECT_EQ(MetaValue(db.Handle(), "absent"), "");
    // Only "SET.FIELD" names, in the table's order: not the index checks, nor a name without a set.
    using Entry = std::pair<std::string, std::string>;
    const std::vector<Entry> entries = MetaEntries(db.Handle());
    // Eight entries from the two fixtures, the two extra rows being among those left out.
    ASSERT_EQ(entries.size(), 8u);
    EXPECT_EQ(entries.front(), Entry("asn.name", "AS fixture"));
    EXPECT_EQ(entries.back(), Entry("country.licence", "CC0"));

    // Without a meta table both reads return empty instead of throwing.
    test::MakeDatabase(Path(), test::smallRanges);  // a file from before meta
    const RangeDatabase old(Path());
    EXPECT_EQ(MetaValue(old.Handle(), "asn.version"), "");
    EXPECT_TRUE(MetaEntries(old.Handle()).empty());
}

TEST_F(GpsTables, CountryPositionsOrAClearFailure)
{
    constexpr const char* table = "CREATE TABLE CountryPosition(Code TEXT PRIMARY KEY, Latitude REAL, Longitude REAL);";
    test::MakeDatabase(Path(), {table, "INSERT INTO CountryPosition VALUES('FR', 47.236, 2.43), ('JP', 36, 138);"});
    // Each row carries its code and both coordinates as doubles; JP's values, stored as integers,
    // still read back as 36 and 138.
    const std::vector<CountryPosition> rows = ReadCountryPositions(Path());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].code, "FR");
    EXPECT_DOUBLE_EQ(rows[0].latitude, 47.236);
    EXPECT_DOUBLE_EQ(rows[0].longitude, 2.43);
    EXPECT_EQ(rows[1].code, "JP");
    EXPECT_DOUBLE_EQ(rows[1].longitude, 138.0);  // stored as an integer

    // clang-format off
    const struct { const char* sql; const char* reason; } bad[] = {
        {nullptr,                                                      "file not found"},
        {"CREATE TABLE GPS(BeginRange INTEGER PRIMARY KEY)",           "no such table: CountryPosition"},
        {"INSERT INTO CountryPosition VALUES('DE', 51.6, NULL)",       "without code or position"},
        {"INSERT INTO CountryPosition VALUES('DE', 'north', 9.9)",     "without code or position"},
        {"INSERT INTO CountryPosition VALUES(NULL, 51.6, 9.9)",        "without code or position"},
    };
    // clang-format on
    for (const auto& c : bad) {
        // Each case starts from no file: the nullptr case leaves it absent, an INSERT case builds
        // the table plus one bad row, and the remaining case builds a file without
        // CountryPosition.
        std::remove(Path().c_str());
        if (c.sql && std::string_view(c.sql).starts_with("INSERT"))
            test::MakeDatabase(Path(), {table, c.sql});
        else if (c.sql)
            test::MakeDatabase(Path(), c.sql);
        try {
            ReadCountryPositions(Path());
            ADD_FAILURE() << "read: " << (c.sql ? c.sql : "a missing file");
        } catch (const LocatorError& e) {
            // The error names the path read; a NULL coordinate, a non-numeric one and a NULL code
            // all give the same reason.
            EXPECT_EQ(e.Path(), Path());
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

}  // namespace
