#include "app/window/form1.h"
#include "locator/database_path.h"
#include "tests/app/window/person_input.h"
#include "tests/support/qt_printers.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace quorvane;

// Form1 looks next to its executable: here the test's own folder, where the build links the real
// GPS.db. These answers of the real data are stable across its releases.
TEST(Form1Locator, AnswersFromTheRealDatabaseBesideTheExecutable)
{
    EXPECT_EQ(QString::fromStdString(DatabaseCandidates().front()),
              QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("GPS.db")));
    Form1 form;
    EXPECT_EQ(form.CharCount(QStringLiteral("1.1.1.1"), QStringLiteral(".")), 3);
    EXPECT_EQ(form.GetCountryFromIP(QStringLiteral("1.1.1.1"), QStringLiteral("Country")).toString(),
              QStringLiteral("Australia"));
    EXPECT_EQ(form.GetCountryFromIP(QStringLiteral("1.1.1.1"), QStringLiteral("Code")).toString(),
              QStringLiteral("AU"));
    EXPECT_EQ(form.GetCountryFromIP(QStringLiteral("8.8.8.8"), QStringLiteral("Country")).toString(),
              QStringLiteral("United States"));
    EXPECT_EQ(form.GetCountryFromIP(QStringLiteral("8.8.8.8"), QStringLiteral("Code")).toString(),
              QStringLiteral("US"));
    for (const char* address : {"127.0.0.1", "10.1.2.3"}) {
        EXPECT_EQ(form.GetCountryFromIP(QString::fromUtf8(address), QStringLiteral("Country")).toString(), QString())
            << address;
        EXPECT_EQ(form.GetCountryFromIP(QString::fromUtf8(address), QStringLiteral("Code")).toString(), QString())
            << address;
    }
}

// Typed into the page on the real data: a host name is no address and gets no
// answer until names are resolved; a block's name comes without the
// registry's quote marks; a port after an address still finds it.
TEST(Form1Locator, TypedTextOnTheRealDatabase)
{
    Form1 form;
    const Form1Controls& c = form.Controls();
    ASSERT_NO_FATAL_FAILURE(quorvane::test::ShowActive(form));
    quorvane::test::Click(c.Label3);
    // clang-format off
    const struct {
        const char* typed;
        const char* country;
        const char* code;
        const char* strip;  // null: the real data's range, whatever it is
    } cases[] = {
        // clang-format off
        {"www.bbc.co.uk", "", "", ""},
        {"0.0.0.0",       "This host on this network", "", "0.0.0.0 \u2013 0.0.0.0"},
        {"8.8.8.8:53",    "United States", "US", nullptr},
        {"127.0.0.1:80",  "", "", ""},
        // clang-format on
    };
    // clang-format on
    for (const auto& t : cases) {
        SCOPED_TRACE(t.typed);
        quorvane::test::TypeInto(c.Text3, QString::fromUtf8(t.typed));
        QTest::keyClick(c.Text3, Qt::Key_Return);
        EXPECT_EQ(c.Text4->text(), QString::fromUtf8(t.country));
        EXPECT_EQ(c.Text8->text(), QString::fromUtf8(t.code));
        if (t.strip)
            EXPECT_EQ(c.locatorMessage->text(), QString::fromUtf8(t.strip));
        else
            EXPECT_TRUE(c.locatorMessage->text().contains(QChar(0x2013))) << c.locatorMessage->text().toStdString();
    }
}
