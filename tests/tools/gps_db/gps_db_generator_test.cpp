/*
 * Tests a command-line tool that builds an SQLite database from three inputs: a CSV of numeric
 * ranges with country codes, a JSON list of country names and a key=value source file. The fixture
 * writes the names and source files into a fresh temporary directory. Generate writes the CSV,
 * runs the tool as a child process and keeps its standard error. Rows reads back any query whose
 * four columns fit Row's shape. The tests check how overlapping ranges are flattened, the meta
 * table, the primary key, repeatable output, failing input that leaves no file behind, and
 * invariants of the real database.
 */
#include "locator/fixture_db.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <sqlite3.h>
#include <string>
#include <vector>

using namespace quorvane;

namespace {

struct Row {
    int64_t begin, end;
    std::string country, code;
    bool operator==(const Row&) const = default;
};

// A database that will not open or a query that fails to prepare yields an empty vector, which
// fails the caller's comparison instead of crashing; sqlite3_finalize accepts a null statement.
std::vector<Row> Rows(const std::string& path, const char* sql = "SELECT * FROM GPS ORDER BY BeginRange")
{
    std::vector<Row> rows;
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK) {
        while (sqlite3_step(s) == SQLITE_ROW) {
            const auto text = [&](int i) {
                const unsigned char* t = sqlite3_column_text(s, i);
                // A NULL text column becomes an empty string.
                return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
            };
            // The bounds are read as 64-bit so that values up to 4294967295 fit.
            rows.push_back({sqlite3_column_int64(s, 0), sqlite3_column_int64(s, 1), text(2), text(3)});
        }
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return rows;
}

class Generator : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // AA has both a formal name and a common_name, and the expected rows show "Aaland", so the
        // common name is preferred; XK is left out on purpose.
        test::WriteFile(At("names.json"),
                        R"({"3166-1": [{"alpha_2": "AA", "name": "Aa, Republic of", "common_name": "Aaland"},)"
                        R"( {"alpha_2": "BB", "name": "Bee"}, {"alpha_2": "CC", "name": "Cee"},)"
                        R"( {"alpha_2": "DD", "name": "Dee"}]})");
        // Each key here becomes a row of the meta table, next to the counts that the generator
        // adds.
        test::WriteFile(At("SOURCE"), "source=fixture\nversion=1.2\ndate=2020-02-02\n");
    }
    std::string At(const char* name) const { return dir.filePath(QString::fromUtf8(name)).toStdString(); }
    // Runs the generator on csv; returns its exit code, error text in `errors`.
    int Generate(const std::string& csv, const std::string& out)
    {
        test::WriteFile(At("ranges.csv"), csv);
        QProcess p;
        p.start(QStringLiteral(GPS_DB_TOOL),
                {"--csv", QString::fromStdString(At("ranges.csv")), "--names", QString::fromStdString(At("names.json")),
                 "--source", QString::fromStdString(At("SOURCE")), "--out", QString::fromStdString(out)});
        // On timeout the failure is recorded, but the exit code and standard error are still read
        // so the test can go on.
        EXPECT_TRUE(p.waitForFinished(60000));
        errors = p.readAllStandardError().toStdString();
        return p.exitCode();
    }
    QTemporaryDir dir;
    std::string errors;
};

}  // namespace

// The range that starts last wins where ranges overlap; of equal starts, the later row.
TEST_F(Generator, FlattensOverlapsIntoDisjointRanges)
{
    const std::string out = At("GPS.db");
    // Traced: AA covers 100..199, then CC wins 150..152 as the later row of two equal starts, BB
    // takes the rest of its own span 153..159, AA resumes for 160..189, and DD, starting last,
    // takes 190..250 past AA's end.
    ASSERT_EQ(Generate("100,199,AA\n"
                       "150,159,BB\n"  // nested in AA
                       "150,152,CC\n"  // same start as BB, later row
                       "190,250,DD\n"  // overlaps AA's tail and goes on
                       "300,300,XK\n"  // a code the list lacks
                       "4294967290,4294967295,BB\n",
                       out),
              0)
        << errors;
    const std::vector<Row> expected = {
        {100, 149, "Aaland", "AA"}, {150, 152, "Cee", "CC"}, {153, 159, "Bee", "BB"},
        {160, 189, "Aaland", "AA"}, {190, 250, "Dee", "DD"}, {300, 300, "Kosovo", "XK"},
        {4294967290, 4294967295, "Bee", "BB"},
    };
    EXPECT_EQ(Rows(out), expected);
    // "rows" counts the seven flattened rows written and "source_rows" counts the six CSV lines
    // read.
    EXPECT_EQ(Rows(out, "SELECT 0, 0, Name, Value FROM meta ORDER BY Name"),
              (std::vector<Row>{{0, 0, "date", "2020-02-02"},
                                {0, 0, "rows", "7"},
                                {0, 0, "source", "fixture"},
                                {0, 0, "source_rows", "6"},
                                {0, 0, "version", "1.2"}}));
    // BeginRange is the primary key the lookup seeks through.
    EXPECT_EQ(Rows(out, "SELECT pk, 0, type, name FROM pragma_table_info('GPS') WHERE pk = 1"),
              (std::vector<Row>{{1, 0, "INTEGER", "BeginRange"}}));

    const std::string again = At("again.db");
    // A second run on the same CSV must give a byte-identical file.
    ASSERT_EQ(Generate(test::ReadFile(At("ranges.csv")), again), 0);
    EXPECT_EQ(test::ReadFile(again), test::ReadFile(out)) << "not deterministic";
}

TEST_F(Generator, BadInputFailsWithoutLeavingAFile)
{
    struct Case {
        const char* csv;
        const char* message;
    };
    // Each case fails for one reason: a code with no name, a bound that is not a number, a start
    // above its end (9 > 4), and an end one past the 32-bit maximum; the last three must be
    // reported with file and line.
    const Case cases[] = {
        {"1,2,AA\n3,4,QQ\n", "no country name for code 'QQ'"},
        {"1,2,AA\n3,x,BB\n", "ranges.csv:2"},
        {"1,2,AA\n9,4,BB\n", "ranges.csv:2"},
        {"1,4294967296,AA\n", "ranges.csv:1"},
    };
    for (const Case& c : cases) {
        const std::string out = At("bad.db");
        EXPECT_NE(Generate(c.csv, out), 0) << c.csv;
        EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
        // Neither the output nor its temporary ".tmp" sibling may be left behind after a failure.
        EXPECT_FALSE(std::filesystem::exists(out)) << c.csv;
        EXPECT_FALSE(std::filesystem::exists(out + ".tmp")) << c.csv;
    }
}

TEST(RealDatabase, DisjointRangesInTheAddressSpaceAndItsDescription)
{
    const std::string path = test::RealDatabase();
    // Four aggregates are packed into one Row: the row count, the number of rows whose start is
    // not above the previous row's end, a 0/1 bounds check that comes back as the text "1", and
    // the row count that meta records, which must equal the first.
    const std::vector<Row> summary = Rows(path,
        "SELECT count(*), sum(prev >= BeginRange), min(BeginRange) >= 0 AND max(EndRange) <= 4294967295"
        " AND sum(EndRange < BeginRange) = 0, (SELECT Value FROM meta WHERE Name = 'rows')"
        " FROM (SELECT BeginRange, EndRange, lag(EndRange) OVER (ORDER BY BeginRange) AS prev FROM GPS)");
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_GT(summary[0].begin, 300000);          // rows
    EXPECT_EQ(summary[0].end, 0);                 // overlapping neighbours
    EXPECT_EQ(summary[0].country, "1");           // bounds in 0..4294967295, none reversed
    EXPECT_EQ(summary[0].code, std::to_string(summary[0].begin));
    EXPECT_EQ(Rows(path, "SELECT 0, 0, Name, Value FROM meta WHERE Name IN ('date', 'version') ORDER BY Name").size(), 2u);
}
