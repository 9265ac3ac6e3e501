// The locator page's table of text -> reader -> answer, row by row, on a small
// range database of the test's own; and a database that cannot answer.
#include "app/locator_page/locator_answer.h"

#include "tests/support/fixture_db.h"
#include "tests/support/qt_printers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using Kind = LocatorInputKind;

const char* KindName(Kind kind)
{
    switch (kind) {
    case Kind::Ipv4: return "Ipv4";
    case Kind::Ipv6: return "Ipv6";
    case Kind::HostName: return "HostName";
    case Kind::Other: break;
    }
    return "Other";
}

class LocatorText : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        test::MakeDatabase(database, test::SpecialRanges().c_str());
    }
    QTemporaryDir dir;
    std::string database = dir.filePath(QStringLiteral("GPS.db")).toStdString();
};

TEST_F(LocatorText, FirstRowThatFitsAnswers)
{
    // clang-format off
    const struct {
        const char* typed;
        Kind kind;
        const char* country;  // Text4
        const char* code;  // Text8
        const char* strip;
    } cases[] = {
        // clang-format off
        // Strict IPv4, blanks around trimmed: GetCountryFromIP, a block by its name.
        {"1.2.3.4",             Kind::Ipv4, "Testland", "TL", "1.2.3.0 \u2013 1.2.3.255"},
        {" 192.168.001.010\t",  Kind::Ipv4, "Private-Use", "", "192.168.0.0 \u2013 192.168.255.255"},
        {"0.0.0.0",             Kind::Ipv4, "This host on this network", "", "0.0.0.0 \u2013 0.0.0.0"},
        {"1.2.4.1",             Kind::Ipv4, "", "NC", "1.2.4.0 \u2013 1.2.4.255"},  // a null country
        {"255.255.255.255",     Kind::Ipv4, "Topland", "TP", "255.255.255.0 \u2013 255.255.255.255"},
        {"9.9.9.9",             Kind::Ipv4, "", "", ""},
        // IPv6 in every form, by the IPv6 reader.
        {"2003:0:1302:4000::1", Kind::Ipv6, "Germany", "DE", "2003:: \u2013 2003:1fff:ffff:ffff:ffff:ffff:ffff:ffff"},
        {" ::1 ",               Kind::Ipv6, "Loopback Address", "", "::1 \u2013 ::1"},
        {"fe80::1%eth0",        Kind::Ipv6, "Link-Local Unicast", "", "fe80:: \u2013 febf:ffff:ffff:ffff:ffff:ffff:ffff:ffff"},
        {"::ffff:1.2.3.4",      Kind::Ipv6, "Testland", "TL", "1.2.3.0 \u2013 1.2.3.255"},
        {"::ffff:10.1.2.3",     Kind::Ipv6, "Private-Use", "", "10.0.0.0 \u2013 10.255.255.255"},
        {"2001:db8::1",         Kind::Ipv6, "", "", ""},
        // Host names: looked up, never read by the dot rule (1a.2.3.4 is not 1.2.3.4).
        {"www.bbc.co.uk",       Kind::HostName, "", "", "Looking up www.bbc.co.uk\u2026"},
        {" localhost ",         Kind::HostName, "", "", "Looking up localhost\u2026"},
        {"1a.2.3.4",            Kind::HostName, "", "", "Looking up 1a.2.3.4\u2026"},
        {"b\u00fccher.example", Kind::HostName, "", "", "Looking up b\u00fccher.example\u2026"},
        {"a..b-",               Kind::HostName, "", "", "Looking up a..b-\u2026"},
        // Anything else: the dot rule on the text as typed, never a block's name.
        {"1.2.3.4:80",          Kind::Other, "Testland", "TL", "1.2.3.0 \u2013 1.2.3.255"},
        {"1.2.3.",              Kind::Other, "Testland", "TL", "1.2.3.0 \u2013 1.2.3.255"},
        {"...",                 Kind::Other, "Zeroland", "ZR", "0.0.0.0 \u2013 0.0.0.0"},
        {"0.0.0.300",           Kind::Other, "Lowland", "LO", "0.0.1.44 \u2013 0.0.1.44"},
        {"10.1.2.3:80",         Kind::Other, "", "", ""},
        {" 1 . 2 . 3 . 4",      Kind::Other, "Testland", "TL", "1.2.3.0 \u2013 1.2.3.255"},
        {"1.2.4.1/24",          Kind::Other, "", "NC", "1.2.4.0 \u2013 1.2.4.255"},  // a row matched: its range
        {"1.2.3.4.5",           Kind::Other, "", "", ""},
        {"1.2.3",               Kind::Other, "", "", ""},
        {"2003::1::2",          Kind::Other, "", "", ""},
        {"a_b.example",         Kind::Other, "", "", ""},
        {"-",                   Kind::Other, "", "", ""},
        {"",                    Kind::Other, "", "", ""},
        // clang-format on
    };
    // clang-format on
    for (const auto& t : cases) {
        SCOPED_TRACE(t.typed);
        const LocatorAnswer answer = LocateText(QString::fromUtf8(t.typed), database);
        EXPECT_STREQ(KindName(answer.kind), KindName(t.kind));
        EXPECT_EQ(answer.country, QString::fromUtf8(t.country));
        EXPECT_EQ(answer.code, QString::fromUtf8(t.code));
        EXPECT_EQ(answer.strip, QString::fromUtf8(t.strip));
    }
    // Too many dots to count in 16 bits is just a bad address.
    const LocatorAnswer dots = LocateText(QString(40000, QLatin1Char('.')), database);
    EXPECT_EQ(dots.kind, Kind::Other);
    EXPECT_TRUE(dots.country.isEmpty() && dots.code.isEmpty() && dots.strip.isEmpty());
}

TEST_F(LocatorText, DatabaseThatCannotAnswerIsToldInTheStrip)
{
    const std::string missing = dir.filePath(QStringLiteral("missing/GPS.db")).toStdString();
    for (const char* typed : {"1.2.3.4", "::1", "1.2.3.4:80"}) {
        SCOPED_TRACE(typed);
        const LocatorAnswer answer = LocateText(QString::fromUtf8(typed), missing);
        EXPECT_TRUE(answer.country.isEmpty());
        EXPECT_TRUE(answer.code.isEmpty());
        EXPECT_TRUE(answer.strip.contains(QString::fromStdString(missing))) << answer.strip.toStdString();
        EXPECT_FALSE(answer.strip.contains(QLatin1Char('\n')));
    }
    // Text the dot rule turns away never reaches the file.
    EXPECT_TRUE(LocateText(QStringLiteral("1.2.3"), missing).strip.isEmpty());
}

// With the AS tables: the AS that announces the address beside the AS's own
// range (not the country's), the matched range alone where no AS holds the
// address, and never an AS for a block or for text the dot rule reads.
TEST_F(LocatorText, StripShowsTheAsBesideTheRange)
{
    test::MakeDatabase(database, {test::SpecialRanges(), test::asRanges});
    // clang-format off
    const struct {
        const char* typed;
        const char* strip;
    } cases[] = {
        // clang-format off
        {"1.2.3.4",          "AS64500 Example, Inc. \u00b7 1.2.3.0 \u2013 1.2.3.127"},  // half the country's range
        {"::ffff:1.2.3.127", "AS64500 Example, Inc. \u00b7 1.2.3.0 \u2013 1.2.3.127"},
        {"1.2.3.128",        "1.2.3.0 \u2013 1.2.3.255"},  // past the AS's range: the country's
        {"1.2.5.0",          "AS64501 Tab and \"quote\" \u00b7 1.2.5.0 \u2013 1.2.5.0"},  // no country; one line whatever the name holds
        {"255.255.255.255",  "AS64502 \u00b7 255.255.255.0 \u2013 255.255.255.255"},  // an AS without a name
        {"2001:db8::1",      "AS4200000000 Six \u00b7 2001:db8:: \u2013 2001:db8:ffff:ffff:ffff:ffff:ffff:ffff"},
        {"192.168.1.1",      "192.168.0.0 \u2013 192.168.255.255"},
        {"1.2.3.4:80",       "1.2.3.0 \u2013 1.2.3.255"},
        // clang-format on
    };
    // clang-format on
    for (const auto& t : cases) {
        SCOPED_TRACE(t.typed);
        EXPECT_EQ(LocateText(QString::fromUtf8(t.typed), database).strip, QString::fromUtf8(t.strip));
    }
}

// A name's answer once its lookup ends: the address found, located as typed,
// shown with the name; or that the name found none.
TEST_F(LocatorText, FoundNameIsLocatedAsItsAddress)
{
    test::MakeDatabase(database, {test::SpecialRanges(), test::asRanges});
    const auto v4 = [](const char* text) { return ParseAddress(text); };
    // clang-format off
    const struct {
        const char* name;
        std::optional<IpAddress> address;
        const char* error;
        const char* country;
        const char* code;
        const char* strip;
    } cases[] = {
        // clang-format off
        {"host.test",    v4("1.2.3.4"),    "", "Testland", "TL", "host.test \u2192 1.2.3.4 \u00b7 AS64500 Example, Inc. \u00b7 1.2.3.0 \u2013 1.2.3.127"},
        {"intranet",     v4("10.1.2.3"),   "", "Private-Use", "", "intranet \u2192 10.1.2.3 \u00b7 10.0.0.0 \u2013 10.255.255.255"},
        {"six.test",     v4("2003::1"),    "", "Germany", "DE", "six.test \u2192 2003::1 \u00b7 2003:: \u2013 2003:1fff:ffff:ffff:ffff:ffff:ffff:ffff"},
        {"nowhere.test", v4("9.9.9.9"),    "", "", "", "nowhere.test \u2192 9.9.9.9"},
        {"gone.test",    std::nullopt, "Name or service not known", "", "", "No address found for gone.test (Name or service not known)"},
        {"gone.test",    std::nullopt, "", "", "", "No address found for gone.test"},
        // clang-format on
    };
    // clang-format on
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        const LocatorAnswer answer =
            LocateFoundName(QString::fromUtf8(t.name), {t.address, QString::fromUtf8(t.error)}, database);
        EXPECT_EQ(answer.kind, Kind::HostName);
        EXPECT_EQ(answer.country, QString::fromUtf8(t.country));
        EXPECT_EQ(answer.code, QString::fromUtf8(t.code));
        EXPECT_EQ(answer.strip, QString::fromUtf8(t.strip));
    }
    // A database that cannot answer is told after the address.
    const std::string missing = dir.filePath(QStringLiteral("missing/GPS.db")).toStdString();
    const LocatorAnswer failed = LocateFoundName(QStringLiteral("host.test"), {v4("1.2.3.4"), {}}, missing);
    EXPECT_TRUE(failed.country.isEmpty() && failed.code.isEmpty());
    EXPECT_TRUE(failed.strip.startsWith(QStringLiteral("host.test \u2192 1.2.3.4 \u00b7 address database ")))
        << failed.strip.toStdString();
    EXPECT_TRUE(failed.strip.contains(QString::fromStdString(missing)));
}

}  // namespace
}  // namespace quorvane
