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

// Typed into the page on the real data: localhost is found in the hosts file
// and its address named as a block; an address gets its AS beside its range; a
// block's name comes without the registry's quote marks; a port after an
// address still finds it.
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
        const char* strip;  // how it starts: the real data's ranges may move
        bool range;  // whether a range follows
    } cases[] = {
        // clang-format off
        {"localhost",    "Loopback", "", "localhost \u2192 127.0.0.1 \u00b7 127.0.0.0 \u2013 127.255.255.255", true},
        {"0.0.0.0",      "This host on this network", "", "0.0.0.0 \u2013 0.0.0.0", true},
        {"8.8.8.8",      "United States", "US", "AS15169 Google LLC \u00b7 8.8.8.0 \u2013 8.8.8.255", true},
        {"8.8.8.8:53",   "United States", "US", "", true},  // the dot rule: no AS
        {"127.0.0.1:80", "", "", "", false},
        // clang-format on
    };
    // clang-format on
    for (const auto& t : cases) {
        SCOPED_TRACE(t.typed);
        quorvane::test::TypeInto(c.Text3, QString::fromUtf8(t.typed));
        QTest::keyClick(c.Text3, Qt::Key_Return);
        const QString strip = QString::fromUtf8(t.strip);
        const auto shown = [&] { return c.locatorMessage->text(); };
        const auto answered = [&] {
            return (strip.isEmpty() || shown().startsWith(strip)) && shown().contains(QChar(0x2013)) == t.range;
        };
        // A name's answer comes when its lookup ends.
        ASSERT_TRUE(QTest::qWaitFor(answered)) << shown().toStdString();
        EXPECT_EQ(c.Text4->text(), QString::fromUtf8(t.country));
        EXPECT_EQ(c.Text8->text(), QString::fromUtf8(t.code));
        EXPECT_EQ(shown().startsWith(QStringLiteral("AS")), strip.startsWith(QStringLiteral("AS")))
            << shown().toStdString();
    }
}
