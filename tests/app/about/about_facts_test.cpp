// What the About box says, read from a range database of the test's own: each
// data set in meta, where the file was found, and the full attribution; a file
// without meta or without a file at all is told.
#include "app/about/about_facts.h"

#include "tests/support/fixture_db.h"
#include "tests/support/qt_printers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

class AboutFactsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QTemporaryDir dir;
    std::string database = dir.filePath(QStringLiteral("GPS.db")).toStdString();
};

TEST_F(AboutFactsTest, EachDataSetAndWhereTheFileIs)
{
    test::MakeDatabase(database, {test::smallRanges, test::asRanges});
    const AboutFacts facts = ReadAboutFacts(database);
    EXPECT_TRUE(facts.version.startsWith(QStringLiteral("Quorvane ")) && facts.version.back().isDigit())
        << facts.version.toStdString();
    EXPECT_EQ(facts.dataSets,
              QStringList({QStringLiteral("Country ranges: Country fixture 1, CC0"),
                           QStringLiteral("AS ranges: AS fixture 2, 2020-02-02, CC0"), QStringLiteral("zz: Other")}));
    EXPECT_EQ(facts.database, QStringLiteral("Address database: ") + QString::fromStdString(database));
    EXPECT_EQ(facts.attribution,
              QString::fromStdString(test::ReadFile(QUORVANE_SOURCE_DIR "/data/ATTRIBUTION")).trimmed());
    EXPECT_TRUE(facts.attribution.contains(QStringLiteral("RouteViews")));
}

TEST_F(AboutFactsTest, FileThatSaysNothingOrIsMissing)
{
    test::MakeDatabase(database, test::smallRanges);
    EXPECT_EQ(ReadAboutFacts(database).dataSets,
              QStringList{QStringLiteral("The address database does not say what data it was made from.")});

    const std::string missing = dir.filePath(QStringLiteral("missing/GPS.db")).toStdString();
    const AboutFacts facts = ReadAboutFacts(missing);
    EXPECT_TRUE(facts.dataSets.isEmpty());
    EXPECT_TRUE(facts.database.contains(QString::fromStdString(missing))) << facts.database.toStdString();
    EXPECT_FALSE(facts.database.startsWith(QStringLiteral("Address database: ")));
    EXPECT_FALSE(facts.attribution.isEmpty());
}

}  // namespace
}  // namespace quorvane
