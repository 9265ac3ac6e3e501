// "Locate This IP Address" on the IP Configuration page, on a small range
// database of the test's own: answers, no answer, a bad address and a
// database that cannot answer.
#include "app/form1.h"
#include "controls/group_frame/group_box.h"
#include "locator/fixture_db.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

class LocatorPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        test::MakeDatabase(database, test::smallRanges);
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
    } cases[] = {
        {"1.2.3.4", "Testland", "TL"},
        {"9.9.9.9", "", ""},           // no range
        {"1.2.3.4", "Testland", "TL"},
        {"1.2.3", "", ""},             // not three dots
        {"1.2.4.1", "", "NC"},         // a null country shows empty
        {"0.0.0.300", "Lowland", "LO"},
        {"", "", ""},
    };
    for (const auto& t : cases) {
        Locate(t.address);
        EXPECT_EQ(c.Text4->text(), QString::fromLatin1(t.country)) << t.address;
        EXPECT_EQ(c.Text8->text(), QString::fromLatin1(t.code)) << t.address;
        EXPECT_EQ(c.Text3->text(), QString::fromLatin1(t.address));
        EXPECT_TRUE(c.locatorMessage->text().isEmpty()) << t.address;
    }
    // Too many dots to count in 16 bits is just a bad address.
    Locate("1.2.3.4");
    c.Text3->setText(QString(40000, QLatin1Char('.')));
    form.LocateClick();
    EXPECT_TRUE(c.Text4->text().isEmpty());
    EXPECT_TRUE(c.Text8->text().isEmpty());
}

TEST_F(LocatorPage, DatabaseFailureIsToldInTheFreeStrip)
{
    Locate("1.2.3.4");
    form.SetDatabasePath(dir.filePath(QStringLiteral("missing/GPS.db")).toStdString());
    Locate("1.2.3.4");
    EXPECT_TRUE(c.Text4->text().isEmpty());
    EXPECT_TRUE(c.Text8->text().isEmpty());
    const QString message = c.locatorMessage->text();
    EXPECT_TRUE(message.contains(QStringLiteral("missing/GPS.db"))) << message.toStdString();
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
}

TEST_F(LocatorPage, EnterInTheAddressBoxLocates)
{
    c.Text3->setText(QStringLiteral("1.2.3.4"));
    emit c.Text3->returnPressed();
    EXPECT_EQ(c.Text8->text(), QStringLiteral("TL"));
}

}  // namespace
}  // namespace quorvane
