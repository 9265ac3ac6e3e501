// Closing the main window while a host name's lookup never answers still ends
// the program: the lookup's thread is never waited for.
#include "tests/support/qt_printers.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

TEST(LocatorExit, ClosingDuringALookupThatNeverAnswersExits)
{
    QProcess child;
    child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/app_window_silent_lookup_child"));
    ASSERT_TRUE(child.waitForStarted()) << child.errorString().toStdString();
    // Not a measure of speed: without the fix the child never ends at all.
    const bool ended = child.waitForFinished(60000);
    if (!ended) {
        child.kill();
        child.waitForFinished();
    }
    ASSERT_TRUE(ended) << "the program waited for the lookup";
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(child.readAllStandardOutput()).trimmed(),
              QStringLiteral("Looking up silent.example\u2026"));
}

}  // namespace
