#include "app/window/form1.h"
#include "locator/database_path.h"

#include <QCoreApplication>
#include <QDir>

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
