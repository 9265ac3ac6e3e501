/*
 * Checks GetCountryFromIP, which reads one named column of the GPS row whose range holds a dotted
 * address. It returns a QVariant of the column's value, or an empty QString when no row, column or
 * address answers. When the file itself cannot answer, it throws a LocatorError naming the file.
 * The fixture builds a small GPS.db in a temporary folder for each test, and the last test reads
 * the real database through RangeDatabase to check the step count of each lookup.
 */
#include "locator/get_country_from_ip.h"

#include "locator/locator_error.h"
#include "locator/range_database.h"
#include "tests/support/fixture_db.h"

#include <QTemporaryDir>

#include <filesystem>

#include <gtest/gtest.h>

using namespace quorvane;
using quorvane::test::MakeDatabase;

namespace {

class GetCountryFromIPTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        MakeDatabase(path, test::smallRanges);
    }
    // Declared before path, since members are initialised in declaration order and path's
    // initialiser asks dir for its folder.
    QTemporaryDir dir;
    std::string path = dir.filePath(QStringLiteral("GPS.db")).toStdString();
};

}  // namespace

TEST_F(GetCountryFromIPTest, ValueOfTheNamedColumnOrEmptyText)
{
    // expected is a QVariant so range columns can be checked as qlonglong and text columns as
    // QString.
    struct Case {
        const char* address;
        const char* column;
        QVariant expected;
    };
    const QString empty;
    const Case cases[] = {
        {"1.2.3.4", "Country", QStringLiteral("Testland")},
        {"1.2.3.4", "code", QStringLiteral("TL")},  // column names in any case
        {"1.2.3.4", "COUNTRY", QStringLiteral("Testland")},
        {"1.2.3.4", "BeginRange", qlonglong(16909056)},
        {"1.2.3.255", "EndRange", qlonglong(16909311)},  // inclusive end
        {"1.2.4.1", "Code", QStringLiteral("NC")},
        {"1.2.4.1", "Country", empty},  // null value
        {"1.2.5.0", "Code", empty},  // gap
        {"1.2.2.255", "Code", empty},  // just below a range
        {"255.255.255.255", "Code", QStringLiteral("TP")},
        {"0.0.0.300", "Code", QStringLiteral("LO")},
        {"a.b.c.d", "Code", QStringLiteral("ZR")},
        {"...", "Country", QStringLiteral("Zeroland")},
        {"1.2.3.", "Code", QStringLiteral("TL")},
        {"1.2.3", "Code", empty},
        {"1.2.3.4.5", "Code", empty},
        {"0.0.0.-1", "Code", empty},  // below the address space
        {"256.0.0.0", "Code", empty},  // above it
        {"255.255.255.256", "Code", empty},
        {"1.2.3.4", "Name", empty},
        {"1.2.3.4", "Country FROM GPS --", empty},
        {"1.2.3.4", "", empty},
    };
    for (const Case& c : cases) {
        const QVariant got = GetCountryFromIP(QString::fromUtf8(c.address), QString::fromUtf8(c.column), path);
        EXPECT_EQ(got, c.expected) << c.address << " " << c.column;
    }
}

TEST_F(GetCountryFromIPTest, OpensTheFileAgainOnEveryCall)
{
    EXPECT_EQ(GetCountryFromIP(QStringLiteral("1.2.3.4"), QStringLiteral("Country"), path), QStringLiteral("Testland"));
    // Same range, other text: only a read of the file at this call can return Otherland.
    MakeDatabase(path,
                 "CREATE TABLE GPS(BeginRange INTEGER PRIMARY KEY, EndRange, Country, Code);"
                 "INSERT INTO GPS VALUES(16909056, 16909311, 'Otherland', 'OL');");
    EXPECT_EQ(GetCountryFromIP(QStringLiteral("1.2.3.4"), QStringLiteral("Country"), path),
              QStringLiteral("Otherland"));
}

TEST_F(GetCountryFromIPTest, TextWithoutThreeDotsDoesNotTouchTheFile)
{
    const std::string missing = dir.filePath(QStringLiteral("absent.db")).toStdString();
    // absent.db does not exist, yet the first two calls return the empty text without error, so
    // short address text and unknown column names are settled before the file is opened; the third
    // call reaches the file and throws.
    EXPECT_EQ(GetCountryFromIP(QStringLiteral("1.2.3"), QStringLiteral("Country"), missing), QString());
    EXPECT_EQ(GetCountryFromIP(QStringLiteral("1.2.3.4"), QStringLiteral("Name"), missing), QString());
    EXPECT_THROW(GetCountryFromIP(QStringLiteral("1.2.3.4"), QStringLiteral("Country"), missing), LocatorError);
}

TEST_F(GetCountryFromIPTest, FilesThatCannotAnswerAreNamedInTheError)
{
    const auto at = [&](const char* name) { return dir.filePath(QString::fromUtf8(name)).toStdString(); };
    // One file per failure: zero bytes, 8192 bytes of text, a folder with a .db name, a database
    // without GPS, and a GPS table without Code.
    test::WriteFile(at("empty.db"), "");
    test::WriteFile(at("text.db"), std::string(8192, 'x'));
    std::filesystem::create_directory(at("folder.db"));
    MakeDatabase(at("notable.db"), "CREATE TABLE Other(x);");
    MakeDatabase(at("nocode.db"),
                 "CREATE TABLE GPS(BeginRange INTEGER PRIMARY KEY, EndRange, Country);"
                 "INSERT INTO GPS VALUES(16909056, 16909311, 'Testland');");
    // A real file with its table pages overwritten: readable header, broken tree.
    MakeDatabase(at("broken.db"),
                 "CREATE TABLE GPS(BeginRange INTEGER PRIMARY KEY, EndRange, Country, Code);"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000)"
                 " INSERT INTO GPS SELECT i * 1000, i * 1000 + 999, 'Land', 'LD' FROM n;");
    // The first 4096 bytes, which hold the header, stay; the rest gets a fixed filler pattern, and
    // the size check makes sure pages past the first exist to spoil.
    std::string bytes = test::ReadFile(at("broken.db"));
    ASSERT_GT(bytes.size(), 3u * 4096);
    for (size_t i = 4096; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7919 % 251);
    test::WriteFile(at("broken.db"), bytes);

    struct Case {
        std::string path;
        const char* column;
        const char* reason;
    };
    const Case cases[] = {
        {at("absent.db"), "Country", "not found"},           {at("empty.db"), "Country", "empty"},
        {at("text.db"), "Country", "not a database"},        {at("folder.db"), "Country", "not a regular file"},
        {at("notable.db"), "Country", "no such table: GPS"}, {at("nocode.db"), "Code", "no such column: Code"},
        {at("broken.db"), "Country", "malformed"},
    };
    for (const Case& c : cases) {
        try {
            // Returning instead of throwing is itself a failure; the error must carry the given
            // path in Path() and both that path and the reason in its message.
            GetCountryFromIP(QStringLiteral("1.2.3.4"), QString::fromUtf8(c.column), c.path);
            ADD_FAILURE() << c.path << ": no error";
        } catch (const LocatorError& e) {
            EXPECT_EQ(e.Path(), c.path);
            EXPECT_NE(std::string(e.what()).find(c.path), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
    // The table without Code still answers for the columns it has.
    EXPECT_EQ(GetCountryFromIP(QStringLiteral("1.2.3.4"), QStringLiteral("Country"), at("nocode.db")),
              QStringLiteral("Testland"));
}

// The lookup seeks the one candidate through the primary key: the worst cases take a handful of
// steps, where a test over both bounds walks every row below the address.
TEST(RangeDatabase, WorstCaseLookupsTakeFewSteps)
{
    RangeDatabase db(test::RealDatabase());
    db.Select({"Code"});
    struct Case {
        const char* what;
        double n;
        bool found;
    };
    const Case cases[] = {
        {"highest address", 4294967295.0, false},
        {"below the first range", 1.0, false},
        {"in a gap (10.1.2.3)", 167838211.0, false},
        {"last range of the table", 3758096383.0, true},  // 223.255.255.255
    };
    for (const Case& c : cases) {
        EXPECT_EQ(db.Find(c.n), c.found) << c.what;
        // LastVmSteps is read after each Find; it must be above zero and at most 40, room for a
        // seek but not for a walk over rows.
        EXPECT_GT(db.LastVmSteps(), 0) << c.what;
        EXPECT_LE(db.LastVmSteps(), 40) << c.what;
    }
}
