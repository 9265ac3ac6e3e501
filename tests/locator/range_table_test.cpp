/*
 * Checks that the RangeTable built by RangeTable::Load from the GPS table of a RangeDatabase gives
 * the same answers as the database file itself. It also checks that Load returns an empty optional
 * for tables whose rows it cannot hold. The first test gathers keys at range edges and at random,
 * then compares the table's Find with the database's Find and its Code and Country text for each
 * key. The second test writes small databases to a temporary folder and tries Load on each one.
 */
#include "locator/range_table.h"
#include "locator/range_database.h"
#include "locator/fixture_db.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <random>
#include <sqlite3.h>
#include <vector>

using namespace quorvane;

// The in-memory form must give the file's own answers: compare both at every range edge of the
// real table and at random addresses.
TEST(RangeTable, AnswersAsTheFileDoes)
{
    RangeDatabase db(test::RealDatabase());
    const std::optional<RangeTable> table = RangeTable::Load(db);
    ASSERT_TRUE(table);

    // 0 and 4294967295 are the two ends of the 32-bit key space, so they are compared whatever
    // rows the file holds.
    std::vector<uint32_t> keys = {0u, 1u, 4294967295u};
    {
        sqlite3_stmt* s = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db.Handle(), "SELECT BeginRange, EndRange FROM GPS", -1, &s, nullptr), SQLITE_OK);
        // Every fifth range keeps the run short; its edges and both neighbours are checked.
        for (int row = 0; sqlite3_step(s) == SQLITE_ROW; ++row) {
            if (row % 5 != 0)
                continue;
            const int64_t begin = sqlite3_column_int64(s, 0), end = sqlite3_column_int64(s, 1);
            // begin - 1 and end + 1 probe the neighbouring ranges. Kept in int64, they can fall
            // outside 0..4294967295 (begin 0 gives -1), and the check below drops those keys.
            for (int64_t k : {begin - 1, begin, end, end + 1}) {
                if (k >= 0 && k <= 4294967295LL)
                    keys.push_back(static_cast<uint32_t>(k));
            }
        }
        sqlite3_finalize(s);
    }
    // A fixed seed gives the same random keys on every run, so a failure repeats.
    std::mt19937 random(5);
    for (int i = 0; i < 20000; ++i)
        keys.push_back(static_cast<uint32_t>(random()));

    // The comparison below reads Text(0) as the code and Text(1) as the country, matching this
    // column order.
    db.Select({"Code", "Country"});
    size_t found = 0, differ = 0;
    for (uint32_t key : keys) {
        const RangeTable::Answer* answer = table->Find(key);
        const bool inFile = db.Find(key);
        // A key differs when only one side finds it, or when both find it but disagree on the code
        // or the country.
        if (inFile != (answer != nullptr) ||
            (answer && (answer->code != db.Text(0) || answer->country != db.Text(1))))
            ++differ;
        found += inFile;
    }
    EXPECT_EQ(differ, 0u) << "of " << keys.size();
    EXPECT_GT(found, keys.size() / 2);  // the comparison saw hits, not only misses
}

TEST(RangeTable, RowsItCannotHoldAreLeftToTheFile)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("GPS.db")).toStdString();
// KEYED makes BeginRange an INTEGER PRIMARY KEY, so SQLite itself refuses fractional and duplicate
// begins. That is why the 1.5, duplicate and NULL begin cases use PLAIN.
#define KEYED "CREATE TABLE GPS(BeginRange INTEGER PRIMARY KEY, EndRange, Country, Code);"
#define PLAIN "CREATE TABLE GPS(BeginRange, EndRange, Country, Code);"
    const char* tables[] = {
        PLAIN "INSERT INTO GPS VALUES(1.5, 9, 'A', 'AA');",
        PLAIN "INSERT INTO GPS VALUES(1, 5, 'A', 'AA'); INSERT INTO GPS VALUES(1, 9, 'B', 'BB');",
        PLAIN "INSERT INTO GPS VALUES(NULL, 9, 'A', 'AA');",
        KEYED "INSERT INTO GPS VALUES(1, 4294967296, 'A', 'AA');",
        KEYED "INSERT INTO GPS VALUES(1, 2.5, 'A', 'AA');",
        KEYED "INSERT INTO GPS VALUES(1, NULL, 'A', 'AA');",
        KEYED "INSERT INTO GPS VALUES(-1, 9, 'A', 'AA');",
        KEYED "INSERT INTO GPS VALUES(4294967296, 4294967296, 'A', 'AA');",
    };
    for (const char* sql : tables) {
        test::MakeDatabase(path, sql);
        RangeDatabase db(path);
        EXPECT_FALSE(RangeTable::Load(db)) << sql;
    }
    // Either kind of table loads when its rows fit; bounds of either storage class.
    for (const char* create : {KEYED, PLAIN}) {
        // 4294967295 is the highest key, and 9.0 is a real that still holds a whole end, so both
        // rows load in either table kind. The NULL country reads back as empty text, and keys 1
        // and 10 lie just outside the range 2..9.
        test::MakeDatabase(path, (std::string(create) + "INSERT INTO GPS VALUES(4294967295, 4294967295, 'Top', 'TP');"
                                                        "INSERT INTO GPS VALUES(2, 9.0, NULL, 'AA');")
                                     .c_str());
        RangeDatabase db(path);
        const std::optional<RangeTable> table = RangeTable::Load(db);
        ASSERT_TRUE(table) << create;
        ASSERT_NE(table->Find(9), nullptr);
        EXPECT_EQ(table->Find(9)->code, "AA");
        EXPECT_EQ(table->Find(9)->country, "");
        EXPECT_EQ(table->Find(1), nullptr);
        EXPECT_EQ(table->Find(10), nullptr);
        ASSERT_NE(table->Find(4294967295u), nullptr);
        EXPECT_EQ(table->Find(4294967295u)->country, "Top");
    }
#undef KEYED
#undef PLAIN
}
