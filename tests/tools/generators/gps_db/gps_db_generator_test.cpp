/*
 * Runs the GPS database generator as a separate process on small CSV, TSV and JSON fixtures
 * written into a temporary directory, then reads the SQLite file it produced back with plain SQL
 * and compares rows. The Generator fixture writes the names list and the two source descriptions
 * once per test, and Generate adds ranges.csv and the fixed arguments before each run, capturing
 * standard error for the message checks. Every query result is forced into the four-column Row, so
 * queries pad with constant 0 or '' columns to fit. Meta and IndexBytes find the packed indexes
 * that sit past the database pages, by adding meta offsets to IndexesStart.
 */
#include "locator/gps_tables.h"
#include "locator/range_index.h"
#include "tests/support/fixture_db.h"

#include <QProcess>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <sqlite3.h>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// Two integers and two texts, the common shape every query here is written to return; the
// defaulted equality lets whole vectors of rows be compared in one expectation.
struct Row {
    int64_t begin, end;
    std::string country, code;
    bool operator==(const Row&) const = default;
};

// Columns 0 and 1 are read as 64-bit integers and columns 2 and 3 as text, whatever the query
// selects; a query that fails to prepare yields an empty vector, which then shows up as a
// mismatch.
std::vector<Row> Rows(const std::string& path, const char* sql = "SELECT * FROM GPS ORDER BY BeginRange")
{
    std::vector<Row> rows;
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK) {
        while (sqlite3_step(s) == SQLITE_ROW) {
            // sqlite3_column_text gives a null pointer for SQL NULL, so it is mapped to an empty
            // string rather than passed to the std::string constructor.
            const auto text = [&](int i) {
                const unsigned char* t = sqlite3_column_text(s, i);
                return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
            };
            rows.push_back({sqlite3_column_int64(s, 0), sqlite3_column_int64(s, 1), text(2), text(3)});
        }
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return rows;
}

// The value comes back through the text column of Row; with no matching row, or several, the
// result is empty, and std::stoull in the callers then throws instead of seeking to a wrong place.
std::string Meta(const std::string& path, const std::string& name)
{
    const std::vector<Row> rows = Rows(path, ("SELECT 0, 0, Value, '' FROM meta WHERE Name = '" + name + "'").c_str());
    return rows.size() == 1 ? rows[0].country : std::string();
}

// The packed index that meta places under prefix ("index4_"), read from the file.
std::string IndexBytes(const std::string& path, const std::string& prefix)
{
    // Meta offsets are relative to IndexesStart, the end of the SQLite pages, so the file position
    // is start plus the prefix's offset and the length is its bytes entry.
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    const uint64_t start = IndexesStart(db);
    sqlite3_close(db);
    std::ifstream file(path, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(start + std::stoull(Meta(path, prefix + "offset"))));
    std::string bytes(std::stoull(Meta(path, prefix + "bytes")), '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A short read leaves the stream failed, so an index running past the end of the file comes
    // back as an empty string for Unpack to reject.
    return file ? bytes : std::string();
}

// Each test gets a fresh temporary directory, so files written by one test never reach another.
class Generator : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // AA has both a name and a common name, and the expected rows show "Aaland", so the common
        // name is the one the generator stores.
        test::WriteFile(At("names.json"),
                        R"({"3166-1": [{"alpha_2": "AA", "name": "Aa, Republic of", "common_name": "Aaland"},)"
                        R"( {"alpha_2": "BB", "name": "Bee"}, {"alpha_2": "CC", "name": "Cee"},)"
                        R"( {"alpha_2": "DD", "name": "Dee"}]})");
        // These key=value lines become the country.* and asn.* meta rows; ASN-SOURCE is only read
        // when a test passes it through --about asn=.
        test::WriteFile(At("SOURCE"), "name=fixture\nversion=1.2\ndate=2020-02-02\nlicence=CC0\n");
        test::WriteFile(At("ASN-SOURCE"), "name=as fixture\nversion=7\ndate=2021-01-01\nlicence=CC BY 4.0\n");
    }
    std::string At(const char* name) const { return dir.filePath(QString::fromUtf8(name)).toStdString(); }
    // Runs the generator on csv; returns its exit code, error text in `errors`.
    int Generate(const std::string& csv, const std::string& out, QStringList more = {})
    {
        // ranges.csv is overwritten on every call, which is why the error messages checked below
        // always name ranges.csv with a line number.
        test::WriteFile(At("ranges.csv"), csv);
        QProcess p;
        more << "--csv" << QString::fromStdString(At("ranges.csv")) << "--names"
             << QString::fromStdString(At("names.json")) << "--source" << QString::fromStdString(At("SOURCE"))
             << "--out" << QString::fromStdString(out);
        // GPS_DB_TOOL expands to a string literal holding the tool's path.
        p.start(QStringLiteral(GPS_DB_TOOL), more);
        // On a timeout the expectation fails but the exit code and error text are still read, so
        // the test reports instead of hanging.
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
    // Traced: CC's later row wins 150-152 over BB, BB keeps 153-159, AA resumes at 160 and stops
    // at 189 where DD starts, giving seven rows from six source rows.
    const std::string out = At("GPS.db");
    ASSERT_EQ(Generate("100,199,AA\n"
                       "150,159,BB\n"  // nested in AA
                       "150,152,CC\n"  // same start as BB, later row
                       "190,250,DD\n"  // overlaps AA's tail and goes on
                       "300,300,XK\n"  // a code the list lacks
                       "4294967290,4294967295,BB\n",
                       out),
              0)
        << errors;
    // XK is missing from names.json yet comes out named Kosovo.
    const std::vector<Row> expected = {
        {100, 149, "Aaland", "AA"},
        {150, 152, "Cee", "CC"},
        {153, 159, "Bee", "BB"},
        {160, 189, "Aaland", "AA"},
        {190, 250, "Dee", "DD"},
        {300, 300, "Kosovo", "XK"},
        {4294967290, 4294967295, "Bee", "BB"},
    };
    EXPECT_EQ(Rows(out), expected);
    // Index entries are left out because their offsets and checksums depend on layout; the row
    // counts 7 and 6 match the trace above.
    EXPECT_EQ(Rows(out, "SELECT 0, 0, Name, Value FROM meta WHERE Name NOT LIKE '%index%' ORDER BY Name"),
              (std::vector<Row>{{0, 0, "country.date", "2020-02-02"},
                                {0, 0, "country.licence", "CC0"},
                                {0, 0, "country.name", "fixture"},
                                {0, 0, "country.rows4", "7"},
                                {0, 0, "country.rows6", "0"},
                                {0, 0, "country.source_rows4", "6"},
                                {0, 0, "country.source_rows6", "0"},
                                {0, 0, "country.version", "1.2"}}));
    // BeginRange is the primary key the lookup seeks through.
    EXPECT_EQ(Rows(out, "SELECT pk, 0, type, name FROM pragma_table_info('GPS') WHERE pk = 1"),
              (std::vector<Row>{{1, 0, "INTEGER", "BeginRange"}}));

    // The second run gets the same input under another output name and must give a byte-identical
    // file.
    const std::string again = At("again.db");
    ASSERT_EQ(Generate(test::ReadFile(At("ranges.csv")), again), 0);
    EXPECT_EQ(test::ReadFile(again), test::ReadFile(out)) << "not deterministic";
}

TEST_F(Generator, BadInputFailsWithoutLeavingAFile)
{
    struct Case {
        const char* csv;
        const char* message;
    };
    // Cases: an unknown code, a non-numeric end, a begin above its end, and an end one past
    // 4294967295, the largest IPv4 address.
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
        // Neither the output nor its .tmp sibling may remain after a failed run.
        EXPECT_FALSE(std::filesystem::exists(out)) << c.csv;
        EXPECT_FALSE(std::filesystem::exists(out + ".tmp")) << c.csv;
    }
}

// Special-purpose blocks leave holes in the country table and get a table of their own, the
// most specific block naming each address; IPv6 ranges are keyed by 16-byte big-endian blobs.
TEST_F(Generator, SpecialPurposeBlocksAndIpv6)
{
    // Nested blocks over 256-511: the /28 covers 272-287 and the /32 covers 272 alone, so the most
    // specific name wins at each address; the quote marks around Innermost are stripped.
    test::WriteFile(At("special.tsv"),
                    "# comment\n"
                    "0.0.1.0/24\tOuter\t[RFC1]\t2000-01\n"
                    "0.0.1.16/28\tInner\t[RFC2]\t2001-02\n"
                    "0.0.1.16/32\t\"Innermost\"\t[RFC3]\t2002-03\n"  // the registry's quote marks
                    "fc00::/7\tUnique-Local\t[RFC4193]\t2005-10\n"
                    "::/128\tUnspecified Address\t[RFC4291]\t2006-02\n");
    const std::string csv6 = At("ranges6.csv");
    // 2001:db8::/32 as decimal, then a range across fc00::/7 that the block cuts in two.
    test::WriteFile(csv6,
                    "42540766411282592856903984951653826560,42540766490510755371168322545197776895,AA\n"
                    "329648542954659136480144150949525454848,338953138925153547590470800371487866880,BB\n");
    const std::string out = At("GPS.db");
    ASSERT_EQ(
        Generate("0,99,AA\n200,600,BB\n", out,
                 {"--special", QString::fromStdString(At("special.tsv")), "--csv6", QString::fromStdString(csv6)}),
        0)
        << errors;
    // The /24 block at 256-511 cuts BB's 200-600 into 200-255 and 512-600, and the addresses it
    // covers move to SpecialV4.
    EXPECT_EQ(Rows(out), (std::vector<Row>{{0, 99, "Aaland", "AA"}, {200, 255, "Bee", "BB"}, {512, 600, "Bee", "BB"}}));
    EXPECT_EQ(Rows(out, "SELECT BeginRange, EndRange, Name, Prefix || ' ' || RFC || ' ' || Date FROM SpecialV4"),
              (std::vector<Row>{{256, 271, "Outer", "0.0.1.0/24 [RFC1] 2000-01"},
                                {272, 272, "Innermost", "0.0.1.16/32 [RFC3] 2002-03"},
                                {273, 287, "Inner", "0.0.1.16/28 [RFC2] 2001-02"},
                                {288, 511, "Outer", "0.0.1.0/24 [RFC1] 2000-01"}}));
    // fc00::/7 spans FC00… to FDFF…, so BB's range from F8… to FF00… splits on either side of it;
    // each bound is stored as a 16-byte blob.
    EXPECT_EQ(Rows(out,
                   "SELECT length(BeginRange), length(EndRange), hex(BeginRange) || ' ' || hex(EndRange), Code"
                   " FROM GPS6"),
              (std::vector<Row>{{16, 16, "20010DB8000000000000000000000000 20010DB8FFFFFFFFFFFFFFFFFFFFFFFF", "AA"},
                                {16, 16, "F8000000000000000000000000000000 FBFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", "BB"},
                                {16, 16, "FE000000000000000000000000000000 FF000000000000000000000000000000", "BB"}}));
    EXPECT_EQ(Rows(out, "SELECT 0, 0, hex(BeginRange), Name FROM SpecialV6"),
              (std::vector<Row>{{0, 0, "00000000000000000000000000000000", "Unspecified Address"},
                                {0, 0, "FC000000000000000000000000000000", "Unique-Local"}}));
    EXPECT_EQ(Rows(out, "SELECT pk, 0, type, name FROM pragma_table_info('GPS6') WHERE pk = 1"),
              (std::vector<Row>{{1, 0, "BLOB", "BeginRange"}}));

    // Each family's packed index after the database's last page, each on a page of its own:
    // every row of both tables, its row count and checksum in meta. SQLite sees a sound file.
    EXPECT_EQ(Rows(out, "SELECT 0, 0, integrity_check, '' FROM pragma_integrity_check"),
              (std::vector<Row>{{0, 0, "ok", ""}}));
    // For IPv4 there are 9 rows: AA 0-99, the gap 100-199, BB 200-255, four special pieces from
    // 256 to 511, BB 512-600 and the gap from 601 to the top. For IPv6 there are 8: ::, a gap, AA,
    // a gap, BB, the fc00::/7 block, BB, and the final gap.
    for (const int family : {4, 6}) {
        const std::string prefix = "index" + std::to_string(family) + "_";
        const std::string bytes = IndexBytes(out, prefix);
        // Each index starts on a 4096-byte boundary measured from IndexesStart.
        EXPECT_EQ(std::stoull(Meta(out, prefix + "offset")) % 4096, 0u);
        PackedChecksum sum;
        sum.Add(bytes);
        // The checksum is recomputed over the bytes read from the file and compared with meta's
        // text form.
        EXPECT_EQ(Meta(out, prefix + "checksum"), ChecksumText(sum.Value()));
        // With the gaps between ranges as rows of their own.
        EXPECT_EQ(Meta(out, prefix + "rows"), family == 4 ? "9" : "8");
        EXPECT_TRUE(family == 4 ? RangeIndex4::Unpack(bytes).has_value() : RangeIndex6::Unpack(bytes).has_value());
    }
}

TEST_F(Generator, BadSpecialBlocksFailNamingTheLine)
{
    for (const char* tsv : {"10.0.0.0/8\tPrivate-Use\t[RFC1918]\n", "10.0.0.1/8\tPrivate-Use\t[RFC1918]\t1996-02\n",
                            "10.0.0.0/33\tX\t[RFC]\t2000\n", "fe80::/129\tX\t[RFC]\t2000\n", "bogus\tX\t[RFC]\t2000\n",
                            "10.0.0.0/8\t\"\"\t[RFC1918]\t1996-02\n"}) {
        test::WriteFile(At("special.tsv"), std::string("# header\n") + tsv);
        const std::string out = At("bad.db");
        EXPECT_NE(Generate("1,2,AA\n", out, {"--special", QString::fromStdString(At("special.tsv"))}), 0) << tsv;
        EXPECT_NE(errors.find("special.tsv:2"), std::string::npos) << errors;
        EXPECT_FALSE(std::filesystem::exists(out)) << tsv;
    }
}

// This uses the database from test::RealDatabase rather than a fixture.
TEST(RealDatabase, DisjointRangesInTheAddressSpaceAndItsDescription)
{
    const std::string path = test::RealDatabase();
    // One summary row packed into Row: the row count, the number of rows whose predecessor ends at
    // or after their begin, a 1/0 bounds check, and the meta row count.
    const std::vector<Row> summary =
        Rows(path,
             "SELECT count(*), sum(prev >= BeginRange), min(BeginRange) >= 0 AND max(EndRange) <= 4294967295"
             " AND sum(EndRange < BeginRange) = 0, (SELECT Value FROM meta WHERE Name = 'country.rows4')"
             " FROM (SELECT BeginRange, EndRange, lag(EndRange) OVER (ORDER BY BeginRange) AS prev FROM GPS)");
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_GT(summary[0].begin, 300000);  // rows
    EXPECT_EQ(summary[0].end, 0);  // overlapping neighbours
    EXPECT_EQ(summary[0].country, "1");  // bounds in 0..4294967295, none reversed
    // The stored country.rows4 must equal the rows actually in GPS.
    EXPECT_EQ(summary[0].code, std::to_string(summary[0].begin));
    // Each data set with its name, version, date and licence.
    EXPECT_EQ(Rows(path,
                   "SELECT count(*), count(DISTINCT substr(Name, 1, instr(Name, '.') - 1)), '', '' FROM meta"
                   " WHERE substr(Name, instr(Name, '.') + 1) IN ('name', 'version', 'date', 'licence')"
                   " AND Value <> ''"),
              (std::vector<Row>{{20, 5, "", ""}}));
}

// AS ranges: read with CSV quoting, flattened, the special-purpose blocks cut out (they belong to
// no AS), each AS's organisation once; the index holds countries and ASes cut at every bound of
// either, marked where a country range begins or there is none.
TEST_F(Generator, AsRangesBesideTheCountries)
{
    // The block at 256-511 belongs to no AS, so the AS range 100-599 loses that part.
    test::WriteFile(At("special.tsv"), "0.0.1.0/24\tBlock\t[RFC1]\t2000-01\n");
    test::WriteFile(At("asn.csv"),
                    "100,599,64500,\"Example, \"\"Big\"\" Inc.\"\n"  // across the block at 256-511
                    "150,160,64501,Nested\n"
                    "150,160,64502,Nested later\n"  // same start, later row: it wins
                    "900,999,64500,\"Example, \"\"Big\"\" Inc.\"\n");
    const std::string out = At("GPS.db");
    ASSERT_EQ(
        Generate("100,199,AA\n200,699,BB\n", out,
                 {"--special", QString::fromStdString(At("special.tsv")), "--asn",
                  QString::fromStdString(At("asn.csv")), "--about", "asn=" + QString::fromStdString(At("ASN-SOURCE"))}),
        0)
        << errors;
    // Traced: 64502 wins 150-160 over 64501 by coming later, 64500 keeps the rest of 100-599
    // except the block, and its separate 900-999 row stays.
    EXPECT_EQ(Rows(out, "SELECT BeginRange, EndRange, Number, '' FROM AsV4"),
              (std::vector<Row>{{100, 149, "64500", ""},
                                {150, 160, "64502", ""},
                                {161, 255, "64500", ""},
                                {512, 599, "64500", ""},
                                {900, 999, "64500", ""}}));
    // 64501 covers no address after flattening, so it gets no name row, and the repeated 64500 is
    // named once.
    EXPECT_EQ(Rows(out, "SELECT Number, 0, Organisation, '' FROM AsName"),
              (std::vector<Row>{{64500, 0, "Example, \"Big\" Inc.", ""}, {64502, 0, "Nested later", ""}}));
    EXPECT_EQ(Rows(out, "SELECT 0, 0, Name, Value FROM meta WHERE Name LIKE 'asn.%' ORDER BY Name"),
              (std::vector<Row>{{0, 0, "asn.date", "2021-01-01"},
                                {0, 0, "asn.licence", "CC BY 4.0"},
                                {0, 0, "asn.name", "as fixture"},
                                {0, 0, "asn.rows4", "5"},
                                {0, 0, "asn.rows6", "0"},
                                {0, 0, "asn.source_rows4", "4"},
                                {0, 0, "asn.source_rows6", "0"},
                                {0, 0, "asn.version", "7"}}));

    const std::optional<AsIndex4> index = AsIndex4::Unpack(IndexBytes(out, "asn_index4_"));
    ASSERT_TRUE(index);
    // The index's ranges are AsV4's rows, each with its organisation.
    std::vector<Row> ranges;
    // Gap rows answer none when searched at their own begin, so only AS ranges are collected.
    for (size_t row = 0; row < index->Size(); ++row) {
        if (index->Find(index->Begin(row)) == AsIndex4::none)
            continue;
        const AsAnswer answer = index->Answer(row);
        ranges.push_back(
            {index->Begin(row), index->End(row), std::to_string(answer.number), std::string(answer.organisation)});
    }
    EXPECT_EQ(ranges,
              (std::vector<Row>{{100, 149, "64500", "Example, \"Big\" Inc."},
                                {150, 160, "64502", "Nested later"},
                                {161, 255, "64500", "Example, \"Big\" Inc."},
                                {512, 599, "64500", "Example, \"Big\" Inc."},
                                {900, 999, "64500", "Example, \"Big\" Inc."}}));

    // The joint index: both kinds' rows cut at each other's bounds, each piece with the country
    // or block and the AS it lies in, from its own copy of both kinds' answers.
    const std::optional<JointIndex4> joint = JointIndex4::Unpack(IndexBytes(out, "joint_index4_"));
    ASSERT_TRUE(joint);
    std::vector<Row> pieces;
    // The joint rows are cut at every bound of either kind; the same skip for none removes the
    // range past 999 and the 700-899 gap, where neither kind holds.
    for (size_t row = 0; row < joint->Size(); ++row) {
        if (joint->Find(joint->Begin(row)) == JointIndex4::none)
            continue;
        const BothRefs both = joint->Answer(row);
        RangeAnswer country;
        AsAnswer as;
        // A piece may have a country or block but no AS (256-511, 600-699), or an AS but no
        // country (900-999), so each answer is read only when its ref is set.
        if (both.country != BothRefs::none)
            joint->AnswerAt<RangeAnswer>(both.country, country);
        if (both.as != BothRefs::none)
            joint->AnswerAt<AsAnswer>(both.as, as);
        pieces.push_back({joint->Begin(row), joint->End(row),
                          std::string(country.special ? country.name : country.code),
                          both.as == BothRefs::none ? "" : std::to_string(as.number)});
    }
    EXPECT_EQ(pieces,
              (std::vector<Row>{{100, 149, "AA", "64500"},
                                {150, 160, "AA", "64502"},
                                {161, 199, "AA", "64500"},
                                {200, 255, "BB", "64500"},
                                {256, 511, "Block", ""},
                                {512, 599, "BB", "64500"},
                                {600, 699, "BB", ""},
                                {900, 999, "", "64500"}}));
    // The stored row count covers every joint row, including the ones skipped above.
    EXPECT_EQ(Meta(out, "joint_index4_rows"), std::to_string(joint->Size()));
}

TEST_F(Generator, BadAsDataFailsNamingIt)
{
    struct Case {
        const char* csv;
        const char* about;  // the SOURCE given for it
        const char* message;
    };
    test::WriteFile(At("NO-LICENCE"), "name=x\nversion=1\ndate=2020-01-01\n");
    // Cases: an unclosed quote, a missing organisation column, text after a closing quote, an "AS"
    // prefix, a number above 32 bits, a begin above its end, one AS under two names, no --about,
    // and a source file without a licence.
    const Case cases[] = {
        {"1,2,64500,\"open\n", "ASN-SOURCE", "asn.csv:1: expected"},
        {"1,2,64500\n", "ASN-SOURCE", "asn.csv:1: expected"},
        {"1,2,64500,\"x\"y\n", "ASN-SOURCE", "asn.csv:1: expected"},
        {"1,2,AS64500,X\n", "ASN-SOURCE", "asn.csv:1: not an AS number"},
        {"1,2,4294967296,X\n", "ASN-SOURCE", "asn.csv:1: not an AS number"},
        {"5,2,64500,X\n", "ASN-SOURCE", "asn.csv:1: empty range"},
        {"1,2,64500,X\n3,4,64500,Y\n", "ASN-SOURCE", "AS64500 is named both 'X' and 'Y'"},
        {"1,2,64500,X\n", nullptr, "needs --about asn="},
        {"1,2,64500,X\n", "NO-LICENCE", "NO-LICENCE: no licence="},
    };
    for (const Case& c : cases) {
        test::WriteFile(At("asn.csv"), c.csv);
        QStringList more = {"--asn", QString::fromStdString(At("asn.csv"))};
        // Only the --about case leaves c.about null, to test the missing argument.
        if (c.about)
            more << "--about"
                 << "asn=" + QString::fromStdString(At(c.about));
        const std::string out = At("bad.db");
        EXPECT_NE(Generate("1,2,AA\n", out, more), 0) << c.csv;
        EXPECT_NE(errors.find(c.message), std::string::npos) << c.csv << ": " << errors;
        EXPECT_FALSE(std::filesystem::exists(out)) << c.csv;
        EXPECT_FALSE(std::filesystem::exists(out + ".tmp")) << c.csv;
    }
}
