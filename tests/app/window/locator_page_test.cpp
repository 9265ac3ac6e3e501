// "Locate This IP Address" on the IP Configuration page, on a small range
// database of the test's own: answers, no answer, a bad address, IPv6,
// special-purpose blocks, the matched range and a database that cannot answer.
#include "app/window/form1.h"
#include "controls/group_frame/group_box.h"
#include "tests/support/fixture_db.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// smallRanges with special-purpose blocks and IPv6; 192.168.0.0/16 as the
// source data has it, in a country as well.
const std::string kRanges = std::string(test::smallRanges)
    + "INSERT INTO GPS VALUES(3232235520, 3232301055, 'Australia', 'AU');"
      "CREATE TABLE SpecialV4(BeginRange INTEGER PRIMARY KEY, EndRange INTEGER, Name TEXT);"
      "INSERT INTO SpecialV4 VALUES(167772160, 184549375, 'Private-Use');"  // 10.0.0.0/8
      "INSERT INTO SpecialV4 VALUES(3227017984, 3227018239, 'Deprecated (6to4 Relay Anycast)');"  // 192.88.99.0/24
      "INSERT INTO SpecialV4 VALUES(3232235520, 3232301055, 'Private-Use');"  // 192.168.0.0/16
      "CREATE TABLE GPS6(BeginRange BLOB PRIMARY KEY, EndRange BLOB, Country TEXT, Code TEXT);"
      "INSERT INTO GPS6 VALUES(X'20030000000000000000000000000000', X'20031FFFFFFFFFFFFFFFFFFFFFFFFFFF',"
      " 'Germany', 'DE');"
      "CREATE TABLE SpecialV6(BeginRange BLOB PRIMARY KEY, EndRange BLOB, Name TEXT);"
      "INSERT INTO SpecialV6 VALUES(X'00000000000000000000000000000001', X'00000000000000000000000000000001',"
      " 'Loopback Address');";

class LocatorPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        test::MakeDatabase(database, kRanges.c_str());
        form.SetDatabasePath(database);
    }
    void Locate(const char* address)
    {
        c.Text3->setText(QString::fromLatin1(address));
        form.LocateClick();
    }

    QTemporaryDir dir;
    std::string database = dir.filePath(QStringLiteral("GPS.db")).toStdString();
    Form1 form;
    const Form1Controls& c = form.Controls();
};

TEST_F(LocatorPage, FillsCountryAndCodeOrEmptiesBoth)
{
    const struct {
        const char* address;
        const char* country;
        const char* code;
        const char* range;  // the line in the free strip
    } cases[] = {
        {"1.2.3.4", "Testland", "TL", "1.2.3.0 \u2013 1.2.3.255"},
        {"9.9.9.9", "", "", ""},  // no range
        {"1.2.3.4", "Testland", "TL", "1.2.3.0 \u2013 1.2.3.255"},
        {"1.2.3", "", "", ""},  // not three dots
        {"1.2.4.1", "", "NC", "1.2.4.0 \u2013 1.2.4.255"},  // a null country shows empty
        {"0.0.0.300", "Lowland", "LO", "0.0.1.44 \u2013 0.0.1.44"},  // the dot rule's number
        {"", "", "", ""},
        // Special-purpose blocks by name, never in a country.
        {"10.1.2.3", "Private-Use", "", "10.0.0.0 \u2013 10.255.255.255"},
        {"192.168.1.1", "Private-Use", "", "192.168.0.0 \u2013 192.168.255.255"},
        // IPv6 when the text holds a colon.
        {"2003:0:1302:4000::1", "Germany", "DE", "2003:: \u2013 2003:1fff:ffff:ffff:ffff:ffff:ffff:ffff"},
        {" ::1 ", "Loopback Address", "", "::1 \u2013 ::1"},
        {"::ffff:1.2.3.4", "Testland", "TL", "1.2.3.0 \u2013 1.2.3.255"},
        {"2001:db8::1", "", "", ""},  // no range
        {"1.2.3.4:80", "", "", ""},  // no address
        {"2003::1::2", "", "", ""},
    };
    for (const auto& t : cases) {
        Locate(t.address);
        EXPECT_EQ(c.Text4->text(), QString::fromUtf8(t.country)) << t.address;
        EXPECT_EQ(c.Text8->text(), QString::fromUtf8(t.code)) << t.address;
        EXPECT_EQ(c.Text3->text(), QString::fromUtf8(t.address));
        EXPECT_EQ(c.locatorMessage->text(), QString::fromUtf8(t.range)) << t.address;
        EXPECT_TRUE(c.Text4->toolTip().isEmpty()) << t.address;
    }
    // Too many dots to count in 16 bits is just a bad address.
    Locate("1.2.3.4");
    c.Text3->setText(QString(40000, QLatin1Char('.')));
    form.LocateClick();
    EXPECT_TRUE(c.Text4->text().isEmpty());
    EXPECT_TRUE(c.Text8->text().isEmpty());
    EXPECT_TRUE(c.locatorMessage->text().isEmpty());
}

// A name wider than the box is cut with an ellipsis; the tooltip has it whole.
TEST_F(LocatorPage, WideNameIsElidedWithTheWholeNameAsTooltip)
{
    const QString name = QStringLiteral("Deprecated (6to4 Relay Anycast)");
    ASSERT_GT(c.Text4->fontMetrics().horizontalAdvance(name), c.Text4->width()) << "the fixture's name fits";
    Locate("192.88.99.1");
    const QString shown = c.Text4->text();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(name.startsWith(shown.chopped(1)));
    EXPECT_LT(c.Text4->fontMetrics().horizontalAdvance(shown), c.Text4->width());
    EXPECT_EQ(c.Text4->toolTip(), name);
    EXPECT_TRUE(c.Text8->text().isEmpty());

    Locate("1.2.3.4");
    EXPECT_EQ(c.Text4->text(), QStringLiteral("Testland"));
    EXPECT_TRUE(c.Text4->toolTip().isEmpty());
}

TEST_F(LocatorPage, DatabaseFailureIsToldInTheFreeStrip)
{
    Locate("1.2.3.4");
    ASSERT_FALSE(c.locatorMessage->text().isEmpty());  // the range, until the failure replaces it
    form.SetDatabasePath(dir.filePath(QStringLiteral("missing/GPS.db")).toStdString());
    for (const char* address : {"1.2.3.4", "::1"}) {
        Locate(address);
        EXPECT_TRUE(c.Text4->text().isEmpty());
        EXPECT_TRUE(c.Text8->text().isEmpty());
        EXPECT_TRUE(c.locatorMessage->text().contains(QStringLiteral("missing/GPS.db"))) << address;
    }
    const QString message = c.locatorMessage->text();
    EXPECT_FALSE(message.contains(QLatin1Char('\n')));
    // In the strip below the results, grey, in the frame's font.
    EXPECT_EQ(c.locatorMessage->parentWidget(), c.GroupBox5);
    EXPECT_EQ(c.locatorMessage->geometry(), QRect(200, 89, 512, 13));
    EXPECT_EQ(c.locatorMessage->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(c.locatorMessage->font(), c.GroupBox5->Font()->ToQFont());

    // A lookup that reaches the database empties the strip again.
    form.SetDatabasePath(database);
    Locate("9.9.9.9");
    EXPECT_TRUE(c.locatorMessage->text().isEmpty());
    Locate("10.0.0.1");
    EXPECT_EQ(c.locatorMessage->text(), QStringLiteral("10.0.0.0 \u2013 10.255.255.255"));
}

TEST_F(LocatorPage, EnterInTheAddressBoxLocates)
{
    c.Text3->setText(QStringLiteral("1.2.3.4"));
    emit c.Text3->returnPressed();
    EXPECT_EQ(c.Text8->text(), QStringLiteral("TL"));
}

}  // namespace
}  // namespace quorvane
