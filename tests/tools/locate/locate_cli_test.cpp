#include "locator/attribution.h"
#include "locator/fixture_db.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <string>

using namespace quorvane;

namespace {

struct Result {
    int exitCode;
    std::string out, err;
};

Result Locate(const QStringList& args, const std::string& input = {})
{
    QProcess p;
    p.start(QStringLiteral(LOCATE_TOOL), args);
    EXPECT_TRUE(p.waitForStarted());
    p.write(input.data(), static_cast<qint64>(input.size()));
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), p.readAllStandardOutput().toStdString(), p.readAllStandardError().toStdString()};
}

class LocateCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        test::MakeDatabase(fixture.toStdString(), test::smallRanges);
    }
    QTemporaryDir dir;
    QString fixture = dir.filePath(QStringLiteral("small.db"));
};

}  // namespace

TEST_F(LocateCli, OneLinePerAddressAndExitCodes)
{
    const Result real = Locate({"1.1.1.1", "8.8.8.8"});  // the GPS.db beside it
    EXPECT_EQ(real.exitCode, 0) << real.err;
    EXPECT_EQ(real.out, "1.1.1.1\tAU\tAustralia\n8.8.8.8\tUS\tUnited States\n");

    const Result some = Locate({"--db", fixture, " 1.2.3.4", "1.2.5.0", "1.2.4.9", "x"});
    EXPECT_EQ(some.exitCode, 1);
    EXPECT_EQ(some.out, " 1.2.3.4\tTL\tTestland\n1.2.5.0\t\t\n1.2.4.9\tNC\t\nx\t\t\n");
}

TEST_F(LocateCli, UsageAndDatabaseErrors)
{
    const Result none = Locate({});
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_EQ(none.out, "");
    EXPECT_NE(none.err.find("usage"), std::string::npos);

    EXPECT_EQ(Locate({"--bogus", "1.2.3.4"}).exitCode, 2);
    EXPECT_EQ(Locate({"--db"}).exitCode, 2);

    const QString missing = dir.filePath(QStringLiteral("absent.db"));
    for (const QStringList& args : {QStringList{"--db", missing, "1.2.3.4"}, QStringList{"--db", missing, "-"}}) {
        const Result r = Locate(args, "1.2.3.4\n");
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(missing.toStdString()), std::string::npos) << r.err;
    }
}

TEST_F(LocateCli, StreamGoesPastMalformedLines)
{
    const std::string input = "1.2.3.4\n"
                              "\n"
                              "not an address\n"
                              "1.2.3.4.5\n" +
                              std::string(40000, '.') + "\n" +  // more dots than a count holds
                              "255.255.255.255\r\n"
                              "0.0.0.300\n"
                              "1.2.3.7";  // no final newline
    const Result r = Locate({"--db", fixture, "-"}, input);
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_EQ(r.out, "1.2.3.4\tTL\tTestland\n"
                     "\t\t\n"
                     "not an address\t\t\n"
                     "1.2.3.4.5\t\t\n" +
                         std::string(40000, '.') + "\t\t\n" +
                         "255.255.255.255\tTP\tTopland\n"
                         "0.0.0.300\tLO\tLowland\n"
                         "1.2.3.7\tTL\tTestland\n");

    const Result all = Locate({"--db", fixture, "-"}, "1.2.3.4\n255.255.255.0\n");
    EXPECT_EQ(all.exitCode, 0);
}

// A table the in-memory form cannot hold is asked line by line instead, with the same answers.
TEST_F(LocateCli, StreamFromATableItCannotHold)
{
    const std::string odd = dir.filePath(QStringLiteral("odd.db")).toStdString();
    test::MakeDatabase(odd, "CREATE TABLE GPS(BeginRange, EndRange, Country, Code);"
                            "INSERT INTO GPS VALUES(16909056.5, 16909311, 'Halfland', 'HL');"
                            "INSERT INTO GPS VALUES(100, 200, 'Lowland', 'LO');");
    const Result r = Locate({"--db", QString::fromStdString(odd), "-"}, "1.2.3.4\n0.0.0.150\n1.2.3.0\n");
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_EQ(r.out, "1.2.3.4\tHL\tHalfland\n0.0.0.150\tLO\tLowland\n1.2.3.0\t\t\n");
}

// Each answer is written before the next line is read: a caller can talk to it line by line.
TEST_F(LocateCli, AnswersStreamBeforeInputEnds)
{
    QProcess p;
    p.start(QStringLiteral(LOCATE_TOOL), {"--db", fixture, "-"});
    ASSERT_TRUE(p.waitForStarted());
    for (const char* line : {"1.2.3.4", "0.0.0.0"}) {
        p.write(QByteArray(line) + "\n");
        QByteArray answer;
        while (!answer.endsWith('\n') && p.waitForReadyRead(10000))
            answer += p.readAllStandardOutput();
        EXPECT_TRUE(answer.startsWith(QByteArray(line) + "\t")) << answer.toStdString();
    }
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), 0);
}

TEST_F(LocateCli, HelpShowsTheAttributionAndTheDataDate)
{
    const Result r = Locate({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find(AttributionText()), std::string::npos);
    EXPECT_NE(r.out.find("Data date: 2"), std::string::npos) << r.out;  // a year, read from meta
}
