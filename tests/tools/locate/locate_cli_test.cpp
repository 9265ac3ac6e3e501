/*
 * Runs the locate tool as a child process, with addresses as arguments or on standard input, and
 * compares its standard output, standard error and exit code. Locate starts each run and Lines
 * splits the output, requiring every line to end in a newline. The fixture builds a small database
 * in a temporary directory, and some tests add AS ranges to it. The exit codes are 0 when every
 * address is answered, 1 when any address is malformed or has no country, and 2 for usage and
 * database errors. The tests cover tab and JSON output, --range, --asn, --version and --help,
 * streaming, hostile input, GNU parallel, and batched lookups that must match single ones.
 */
#include "locator/attribution.h"
#include "tests/support/fixture_db.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

struct Result {
    int exitCode;
    std::string out, err;
};

// The write channel is closed after the input is written so that a "-" run sees end of input;
// without that the tool would wait for more lines until the 60 s timeout.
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

// Each newline ends a line and is dropped. A trailing piece with no newline is not returned and is
// recorded as a failure, so "a\nb" gives {"a"} and fails, while empty text gives an empty vector.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t nl; (nl = text.find('\n', from)) != std::string::npos; from = nl + 1)
        lines.push_back(text.substr(from, nl - from));
    EXPECT_EQ(from, text.size()) << "a last line without its newline";
    return lines;
}

class LocateCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        test::MakeDatabase(fixture.toStdString(), test::smallRanges);
    }
    QTemporaryDir dir;
    // dir is declared before fixture, so it is built first and filePath can be called here;
    // swapping the two members would call it on an object not yet constructed.
    QString fixture = dir.filePath(QStringLiteral("small.db"));
};

}  // namespace

TEST_F(LocateCli, OneLinePerAddressAndExitCodes)
{
    // With no --db the tool opens the database installed next to it.
    const Result real = Locate({"1.1.1.1", "8.8.8.8"});  // the GPS.db beside it
    EXPECT_EQ(real.exitCode, 0) << real.err;
    EXPECT_EQ(real.out, "1.1.1.1\tAU\tAustralia\n8.8.8.8\tUS\tUnited States\n");
    // Its packed AS index: an organisation copied as the index has it, and one with quotes to
    // escape in JSON.
    const Result as = Locate({"--asn", "8.8.8.8", "2.26.200.0"});
    EXPECT_EQ(as.out,
              "8.8.8.8\tUS\tUnited States\t15169\tGoogle LLC\n"
              "2.26.200.0\tUS\tUnited States\t201907\tLLC \"SPUTNIK\"\n");
    const Result json = Locate({"--asn", "--json", "8.8.8.8", "2.26.200.0"});
    EXPECT_NE(json.out.find("\"asn\":15169,\"organisation\":\"Google LLC\"}\n"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"asn\":201907,\"organisation\":\"LLC \\\"SPUTNIK\\\"\"}\n"), std::string::npos)
        << json.out;

    const Result some = Locate({"--db", fixture, "1.2.3.4", "1.2.5.0", "1.2.4.9", "x"});
    EXPECT_EQ(some.exitCode, 1);
    EXPECT_EQ(some.out, "1.2.3.4\tTL\tTestland\n1.2.5.0\t\t\n1.2.4.9\tNC\t\nx\t\t\n");
    EXPECT_EQ(some.err, "quorvane-locate: argument 4: malformed address 'x'\n");
}

TEST_F(LocateCli, UsageAndDatabaseErrors)
{
    // With no arguments the tool prints usage to standard error, nothing to standard output, and
    // exits with 2.
    const Result none = Locate({});
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_EQ(none.out, "");
    EXPECT_NE(none.err.find("usage"), std::string::npos);

    EXPECT_EQ(Locate({"--bogus", "1.2.3.4"}).exitCode, 2);
    EXPECT_EQ(Locate({"--db"}).exitCode, 2);

    const QString missing = dir.filePath(QStringLiteral("absent.db"));
    // A missing database fails with 2 and names its path, whether the addresses come as arguments
    // or on standard input.
    for (const QStringList& args : {QStringList{"--db", missing, "1.2.3.4"}, QStringList{"--db", missing, "-"}}) {
        const Result r = Locate(args, "1.2.3.4\n");
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(missing.toStdString()), std::string::npos) << r.err;
    }
}

TEST_F(LocateCli, StreamGoesPastMalformedLines)
{
    // Traced: an empty line is malformed, the 40000 dots are cut to 4096 in the output and to 80
    // plus "..." in the error, the CR of a CRLF line is dropped, and the last line is answered
    // without its newline.
    const std::string input = "1.2.3.4\n"
                              "\n"
                              "not an address\n"
                              "1.2.3.4.5\n"
        + std::string(40000, '.') + "\n" +  // kept up to the longest line
        "255.255.255.255\r\n"
        "0.0.0.300\n"  // strict: no part above 255
        " 1.2.3.4\n"  // nor blanks
        "1.2.3.7";  // no final newline
    const Result r = Locate({"--db", fixture, "-"}, input);
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_EQ(r.out,
              "1.2.3.4\tTL\tTestland\n"
              "\t\t\n"
              "not an address\t\t\n"
              "1.2.3.4.5\t\t\n"
                  + std::string(4096, '.') + "\t\t\n"
                  + "255.255.255.255\tTP\tTopland\n"
                    "0.0.0.300\t\t\n"
                    " 1.2.3.4\t\t\n"
                    "1.2.3.7\tTL\tTestland\n");
    EXPECT_EQ(r.err,
              "quorvane-locate: line 2: malformed address ''\n"
              "quorvane-locate: line 3: malformed address 'not an address'\n"
              "quorvane-locate: line 4: malformed address '1.2.3.4.5'\n"
              "quorvane-locate: line 5: malformed address '"
                  + std::string(80, '.')
                  + "...'\n"
                    "quorvane-locate: line 7: malformed address '0.0.0.300'\n"
                    "quorvane-locate: line 8: malformed address ' 1.2.3.4'\n");

    const Result all = Locate({"--db", fixture, "-"}, "1.2.3.4\n255.255.255.0\n");
    EXPECT_EQ(all.exitCode, 0);
}

// A table the in-memory form cannot hold is asked line by line instead, with the same answers.
TEST_F(LocateCli, StreamFromATableItCannotHold)
{
    const std::string odd = dir.filePath(QStringLiteral("odd.db")).toStdString();
    test::MakeDatabase(odd,
                       "CREATE TABLE GPS(BeginRange, EndRange, Country, Code);"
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
        // The loop waits up to 10 s at a time for a full answer line; a tool that held its output
        // until end of input would time out here and fail the check.
        while (!answer.endsWith('\n') && p.waitForReadyRead(10000))
            answer += p.readAllStandardOutput();
        EXPECT_TRUE(answer.startsWith(QByteArray(line) + "\t")) << answer.toStdString();
    }
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), 0);
}

TEST_F(LocateCli, HelpShowsTheAttributionAndTheDataSets)
{
    const Result r = Locate({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find(AttributionText()), std::string::npos);
    for (const char* said :
         {"--asn", "--version", "\"asn\"", "\"organisation\"",
          "Country ranges: npm @ip-location-db/geo-whois-asn-country", "AS ranges: npm @ip-location-db/asn"})
        EXPECT_NE(r.out.find(said), std::string::npos) << said;
}

// The AS fields come last, after the range; an address has them or not whatever its country.
TEST_F(LocateCli, AsNumberAndOrganisation)
{
    // The fixture is rebuilt with AS ranges added to the country ranges.
    test::MakeDatabase(fixture.toStdString(), {test::smallRanges, test::asRanges});
    struct Case {
        QStringList options;
        const char* expected;
        int exitCode;
    };
    // The addresses have, in order: a country and an AS, a country but no AS, an AS but no
    // country, an AS with an empty organisation, an IPv6 address with an AS only, and a malformed
    // entry.
    const QStringList addresses = {"1.2.3.4", "1.2.3.200", "1.2.5.0", "255.255.255.255", "2001:db8::1", "x"};
    const Case cases[] = {
        {{"--asn"},
         "1.2.3.4\tTL\tTestland\t64500\tExample, Inc.\n"
         "1.2.3.200\tTL\tTestland\t\t\n"
         "1.2.5.0\t\t\t64501\tTab\\tand \"quote\"\n"
         "255.255.255.255\tTP\tTopland\t64502\t\n"
         "2001:db8::1\t\t\t4200000000\tSix\n"
         "x\t\t\t\t\n",
         1},
        {{"--asn", "--range"},
         "1.2.3.4\tTL\tTestland\t1.2.3.0\t1.2.3.255\t64500\tExample, Inc.\n"
         "1.2.3.200\tTL\tTestland\t1.2.3.0\t1.2.3.255\t\t\n"
         "1.2.5.0\t\t\t\t\t64501\tTab\\tand \"quote\"\n"
         "255.255.255.255\tTP\tTopland\t255.255.255.0\t255.255.255.255\t64502\t\n"
         "2001:db8::1\t\t\t\t\t4200000000\tSix\n"
         "x\t\t\t\t\t\t\n",
         1},
        {{"--asn", "--json"},
         "{\"address\":\"1.2.3.4\",\"code\":\"TL\",\"name\":\"Testland\",\"range\":[\"1.2.3.0\",\"1.2.3.255\"],"
         "\"asn\":64500,\"organisation\":\"Example, Inc.\"}\n"
         "{\"address\":\"1.2.3.200\",\"code\":\"TL\",\"name\":\"Testland\",\"range\":[\"1.2.3.0\",\"1.2.3.255\"],"
         "\"asn\":null,\"organisation\":null}\n"
         "{\"address\":\"1.2.5.0\",\"code\":\"\",\"name\":\"\",\"range\":null,"
         "\"asn\":64501,\"organisation\":\"Tab\\tand \\\"quote\\\"\"}\n"
         "{\"address\":\"255.255.255.255\",\"code\":\"TP\",\"name\":\"Topland\","
         "\"range\":[\"255.255.255.0\",\"255.255.255.255\"],\"asn\":64502,\"organisation\":\"\"}\n"
         "{\"address\":\"2001:db8::1\",\"code\":\"\",\"name\":\"\",\"range\":null,"
         "\"asn\":4200000000,\"organisation\":\"Six\"}\n"
         "{\"address\":\"x\",\"error\":\"malformed address\"}\n",
         1},
        // The exit status is about countries and blocks alone.
        {{"--asn", "1.2.3.200"}, "1.2.3.200\tTL\tTestland\t\t\n", 0},
    };
    for (const Case& c : cases) {
        // A case whose second option contains a dot carries its own address, so the shared
        // addresses are not added and the standard-input rerun is skipped.
        const bool own = c.options.size() == 2 && c.options[1].contains('.');
        const QStringList args = QStringList{"--db", fixture} + c.options + (own ? QStringList{} : addresses);
        const Result r = Locate(args);
        EXPECT_EQ(r.out, c.expected) << args.join(' ').toStdString();
        EXPECT_EQ(r.exitCode, c.exitCode) << args.join(' ').toStdString();
        // Standard input gives the same lines.
        if (!own) {
            // The joined input has no final newline, so its last line must still be answered.
            EXPECT_EQ(
                Locate(QStringList{"--db", fixture} + c.options + QStringList{"-"}, addresses.join('\n').toStdString())
                    .out,
                c.expected);
        }
    }
    // Valid JSON, the number a number.
    const Result json = Locate({"--db", fixture, "--asn", "--json", "2001:db8::1"});
    const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object();
    // 4200000000 is above the 32-bit signed range and must be written as a JSON number, not as a
    // string.
    EXPECT_EQ(object.value("asn").toDouble(), 4200000000.0);
    EXPECT_TRUE(object.value("asn").isDouble());
}

TEST_F(LocateCli, VersionListsTheDataSetsOfTheDatabase)
{
    test::MakeDatabase(fixture.toStdString(), {test::smallRanges, test::asRanges});
    // The version output names the database and lists the data sets the database describes, one
    // line each.
    const Result r = Locate({"--db", fixture, "--version"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "quorvane-locate " QUORVANE_VERSION "\nDatabase: " + fixture.toStdString()
                  + "\nCountry ranges: Country fixture 1, CC0\n"
                    "AS ranges: AS fixture 2, 2020-02-02, CC0\n"
                    "zz: Other\n");

    const Result real = Locate({"--version"});
    EXPECT_EQ(real.exitCode, 0);
    for (const char* set :
         {"\nCountry ranges: ", "\nAS ranges: ", "\nSpecial-purpose registry: ", "\nCountry names: ", "\nWorld map: "})
        EXPECT_NE(real.out.find(set), std::string::npos) << set << real.out;

    // A missing database still prints the version line first, then fails with 2.
    const Result missing = Locate({"--db", dir.filePath(QStringLiteral("absent.db")), "--version"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.out.starts_with("quorvane-locate " QUORVANE_VERSION "\n")) << missing.out;
    EXPECT_NE(missing.err.find("file not found"), std::string::npos) << missing.err;
}

TEST(LocateCliReal, SpecialPurposeIPv6AndRanges)
{
    // The real database answers special-purpose blocks by name with no code, an IPv4-mapped IPv6
    // address as its IPv4 address, and an address with a zone suffix; ranges come out in
    // lower-case, compressed form.
    const Result r = Locate(
        {"--range", "192.168.1.1", "1.1.1.1", "::ffff:1.1.1.1", "2001:db8::1", "FE80::1%eth0", "2001:4860:4860::8888"});
    EXPECT_EQ(r.exitCode, 0) << r.err;  // a special-purpose block counts as answered
    // The Google address is last; its line is checked only by prefix, and everything before it
    // exactly.
    const std::string google = r.out.substr(r.out.find("2001:4860:4860::8888"));
    EXPECT_EQ(r.out.substr(0, r.out.size() - google.size()),
              "192.168.1.1\t\tPrivate-Use\t192.168.0.0\t192.168.255.255\n"
              "1.1.1.1\tAU\tAustralia\t1.1.1.0\t1.1.1.255\n"
              "::ffff:1.1.1.1\tAU\tAustralia\t1.1.1.0\t1.1.1.255\n"
              "2001:db8::1\t\tDocumentation\t2001:db8::\t2001:db8:ffff:ffff:ffff:ffff:ffff:ffff\n"
              "FE80::1%eth0\t\tLink-Local Unicast\tfe80::\tfebf:ffff:ffff:ffff:ffff:ffff:ffff:ffff\n");
    EXPECT_TRUE(google.starts_with("2001:4860:4860::8888\tUS\tUnited States\t2001:4860:")) << google;

    // The real AS data; special-purpose addresses have no AS, and the range stays the country's.
    const Result as = Locate({"--asn", "--range", "8.8.8.8", "1.1.1.1", "192.168.1.1", "2001:4860:4860::8888", "::1"});
    EXPECT_EQ(as.exitCode, 0) << as.err;
    const Result plain = Locate({"--range", "8.8.8.8", "1.1.1.1", "192.168.1.1", "2001:4860:4860::8888", "::1"});
    const std::vector<std::string> withAs = Lines(as.out), without = Lines(plain.out);
    const char* owners[] = {"\t15169\tGoogle LLC", "\t13335\tCloudflare, Inc.", "\t\t", "\t15169\tGoogle LLC", "\t\t"};
    ASSERT_EQ(withAs.size(), 5u);
    ASSERT_EQ(without.size(), 5u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(withAs[i], without[i] + owners[i]);

    EXPECT_EQ(Locate({"192.168.1.1"}).out, "192.168.1.1\t\tPrivate-Use\n");
    const Result json = Locate({"--json", "1.1.1.1", "10.0.0.0", "2001:db8::", "x\"y"});
    EXPECT_EQ(json.out,
              "{\"address\":\"1.1.1.1\",\"code\":\"AU\",\"name\":\"Australia\",\"range\":[\"1.1.1.0\",\"1.1.1.255\"]}\n"
              "{\"address\":\"10.0.0.0\",\"code\":\"\",\"name\":\"Private-Use\",\"range\":[\"10.0.0.0\",\"10.255.255."
              "255\"]}\n"
              "{\"address\":\"2001:db8::\",\"code\":\"\",\"name\":\"Documentation\","
              "\"range\":[\"2001:db8::\",\"2001:db8:ffff:ffff:ffff:ffff:ffff:ffff\"]}\n"
              "{\"address\":\"x\\\"y\",\"error\":\"malformed address\"}\n");
    // The quote inside the malformed x"y is escaped in JSON, and that malformed line makes the
    // exit code 1.
    EXPECT_EQ(json.exitCode, 1);

    // The registry quotes two names; the lines and the JSON carry them bare, as the window does.
    EXPECT_EQ(Locate({"0.0.0.0", "0.1.2.3"}).out, "0.0.0.0\t\tThis host on this network\n0.1.2.3\t\tThis network\n");
    EXPECT_EQ(Locate({"--json", "0.0.0.0"}).out,
              "{\"address\":\"0.0.0.0\",\"code\":\"\",\"name\":\"This host on this network\","
              "\"range\":[\"0.0.0.0\",\"0.0.0.0\"]}\n");
}

namespace {

// What input can smuggle in, one line each.
std::vector<std::string> HostileLines()
{
    // Tests below refer to these lines by index (2, 4, 13, 14, 18, 19), so the order must stay as
    // it is.
    return {"",
            std::string(10000, 'x'),
            std::string("1.2.3.4\0evil", 12),
            std::string("\0", 1),
            "\xff\xfe"
            "1.1.1.1",
            "\xc3\x28",  // a broken two-byte character
            "\xed\xa0\x80",  // an encoded surrogate
            "\xf4\x90\x80\x80",  // past U+10FFFF
            "\xc0\xaf",  // overlong
            "1.2.3.4.5",
            "::ffff:999.1.1.1",
            "fe80::1%",
            "fe80::1%\x1b[31m",
            "1.1.1.1\tXX\tForged",
            "\x1b]0;title\x07",
            "back\\slash \"quoted\"",
            "\xc2\x85next\xe2\x80\xa8line",  // C1 NEL and U+2028
            "caf\xc3\xa9 \xf0\x9f\x98\x80",  // valid UTF-8 passes
            "1.1.1.1\r",  // CRLF input
            "8.8.8.8"};
}

// Tabs only where they separate fields.
bool ValidUtf8WithoutControls(const std::string& line, bool tabs = false)
{
    // Invalid UTF-8 fails the decode; then C0 controls (tabs only where allowed), DEL, C1 controls
    // and U+2028/U+2029 are rejected, since each could break a line or drive a terminal.
    QStringDecoder decode(QStringDecoder::Utf8);
    const QString text = decode(QByteArray::fromStdString(line));
    if (decode.hasError())
        return false;
    for (const QChar c : text) {
        if ((c.unicode() < 0x20 && !(tabs && c == u'\t')) || c.unicode() == 0x7f
            || (c.unicode() >= 0x80 && c.unicode() <= 0x9f) || c.unicode() == 0x2028 || c.unicode() == 0x2029)
            return false;
    }
    return true;
}

}  // namespace

TEST(LocateCliReal, HostileInputGivesOneCleanLineEach)
{
    std::string input;
    const std::vector<std::string> hostile = HostileLines();
    for (const std::string& line : hostile)
        input += line + "\n";
    for (const QStringList& args : {QStringList{"--json", "-"}, QStringList{"--range", "-"}, QStringList{"-"}}) {
        // Every mode exits with 1 because some lines are malformed, and it must write exactly one
        // line per input line, so no input byte may start a new line.
        const Result r = Locate(args, input);
        EXPECT_EQ(r.exitCode, 1) << r.err;
        const std::vector<std::string> lines = Lines(r.out);
        ASSERT_EQ(lines.size(), hostile.size()) << args.join(' ').toStdString();
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_TRUE(ValidUtf8WithoutControls(lines[i], !args.contains("--json"))) << i << ": " << lines[i];
            if (args.contains("--json")) {
                QJsonParseError error{};
                const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(lines[i]), &error);
                ASSERT_TRUE(doc.isObject()) << i << ": " << lines[i] << ": " << error.errorString().toStdString();
                const QJsonObject o = doc.object();
                EXPECT_TRUE(o.contains("address"));
                // Each JSON object has exactly one of "error" and "code".
                EXPECT_NE(o.contains("error"), o.contains("code")) << lines[i];
            } else {
                // Only the separator tabs may appear, two or four with --range, so tabs from the
                // input must be escaped.
                EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), '\t'), args.contains("--range") ? 4 : 2)
                    << lines[i];
            }
        }
        for (const std::string& line : Lines(r.err))
            EXPECT_TRUE(ValidUtf8WithoutControls(line)) << line;
        if (args.contains("--json")) {
            const auto object = [&](size_t i) {
                return QJsonDocument::fromJson(QByteArray::fromStdString(lines[i])).object();
            };
            // The NUL byte survives as part of the address in JSON, and the two bytes that are not
            // UTF-8 become two U+FFFD characters.
            EXPECT_EQ(object(2).value("address").toString(), QString::fromUtf8("1.2.3.4\0evil", 12));
            EXPECT_EQ(object(4).value("address").toString(),
                      QString::fromUtf8("\xef\xbf\xbd\xef\xbf\xbd"
                                        "1.1.1.1"));
            EXPECT_EQ(object(13).value("address").toString(), QStringLiteral("1.1.1.1\tXX\tForged"));
            EXPECT_EQ(object(18).value("code").toString(), QStringLiteral("AU"));
            EXPECT_EQ(object(19).value("code").toString(), QStringLiteral("US"));
        } else {
            // In tab output, forged tabs and escape bytes are written as backslash sequences.
            EXPECT_EQ(lines[13],
                      args.contains("--range") ? "1.1.1.1\\tXX\\tForged\t\t\t\t" : "1.1.1.1\\tXX\\tForged\t\t");
            EXPECT_TRUE(lines[14].starts_with("\\x1b]0;title\\x07\t")) << lines[14];
        }
    }
    // The same from the command line (an argument cannot hold a NUL byte).
    QStringList args{"--json"};
    for (const std::string& line : hostile) {
        // Arguments cannot carry NUL bytes and empty lines are skipped; one JSON line is expected
        // per argument after "--json".
        if (line.find('\0') == std::string::npos && !line.empty())
            args << QString::fromLocal8Bit(QByteArray::fromStdString(line));
    }
    const Result r = Locate(args);
    EXPECT_EQ(Lines(r.out).size(), static_cast<size_t>(args.size() - 1));
    for (const std::string& line : Lines(r.out))
        EXPECT_TRUE(QJsonDocument::fromJson(QByteArray::fromStdString(line)).isObject()) << line;
}

// As a map step: GNU parallel cuts standard input into blocks, runs one process per block and
// keeps the output in input order.
TEST(LocateCliReal, UnderGnuParallelTheSameAsOneProcess)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::string input;
    uint32_t x = 12345;
    for (int i = 0; i < 50000; ++i) {
        x = x * 1103515245u + 12345u;
        if (i % 10 == 9)
            input += "2001:" + std::to_string(x % 10000) + "::" + std::to_string(i % 7) + "\n";
        else if (i % 1000 == 0)
            input += "bad line " + std::to_string(i) + "\n";
        else
            input += std::to_string(x >> 24) + "." + std::to_string((x >> 16) & 255) + "."
                + std::to_string((x >> 8) & 255) + "." + std::to_string(x & 255) + "\n";
    }
    // A single process gives the reference output.
    const Result one = Locate({"--range", "-"}, input);
    ASSERT_EQ(Lines(one.out).size(), 50000u);

    const QString jobLog = dir.filePath(QStringLiteral("jobs.log"));
    QProcess p;
    // --pipe cuts standard input into 64k blocks at line boundaries, -k keeps the output in input
    // order, and --joblog records one line per job.
    p.start(QStringLiteral("parallel"),
            {"--will-cite", "--pipe", "-k", "--block", "64k", "--joblog", jobLog, QStringLiteral(LOCATE_TOOL),
             "--range", "-"});
    ASSERT_TRUE(p.waitForStarted()) << "GNU parallel is not installed (scripts/install-deps)";
    p.write(input.data(), static_cast<qint64>(input.size()));
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(120000));
    const std::string many = p.readAllStandardOutput().toStdString();
    EXPECT_TRUE(many == one.out) << "the outputs differ";
    // The job log: a header, then one line per job.
    const std::vector<std::string> jobs = Lines(test::ReadFile(jobLog.toStdString()));
    // At least two jobs after the header show that the input really was split.
    EXPECT_GE(jobs.size(), 3u);
}

// The stream looks up a read's lines together; each still gets the answer it gets alone, in its
// place among malformed lines, whatever the mix of families and of what holds them.
TEST(LocateCliReal, StreamAnswersAsArgumentsDo)
{
    // clang-format off
    const char* kinds[] = {"1.1.1.1", "2001:4860:4860::8888", "bogus", "10.0.0.1", "::1", "8.8.8.8",
                           "2003::1", "192.0.2.300", "fe80::1%eth0", "::ffff:1.1.1.1", "255.255.255.255"};
    // clang-format on
    QStringList addresses;
    std::string input;
    for (uint32_t i = 0; i < 150; ++i) {  // several batches, random-looking IPv4 between the kinds
        // The multiplication wraps modulo 2^32, so the IPv4 lines spread across the whole address
        // space.
        const uint32_t key = i * 2654435761u;
        const std::string line = i % 3 ? kinds[i % std::size(kinds)]
                                       : std::to_string(key >> 24) + "." + std::to_string((key >> 16) & 255) + "."
                + std::to_string((key >> 8) & 255) + "." + std::to_string(key & 255);
        addresses << QString::fromStdString(line);
        input += line + "\n";
    }
    for (const QStringList& flags : {QStringList{"--asn", "--range"}, QStringList{"--asn", "--json"}, QStringList{}}) {
        const Result alone = Locate(flags + addresses);
        const Result streamed = Locate(flags + QStringList{"-"}, input);
        EXPECT_EQ(streamed.exitCode, 1);
        EXPECT_EQ(Lines(streamed.out).size(), 150u);
        EXPECT_EQ(streamed.out, alone.out) << flags.join(' ').toStdString();
        // An address met again is answered as it was the first time, its AS's text kept or not.
        const std::vector<std::string> lines = Lines(streamed.out);
        // emplace keeps the first line for each address, so a repeated address must match its
        // first answer exactly.
        std::map<QString, std::string> first;
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i], first.emplace(addresses[static_cast<qsizetype>(i)], lines[i]).first->second);
    }
}
