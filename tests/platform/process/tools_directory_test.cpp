/*
 * Checks how ToolsDirectoryFor picks the helper-tools folder for a program directory. A libexec
 * folder inside that directory wins. Otherwise it uses libexec/quorvane beside the directory's
 * parent. If neither exists, the result is an empty string.
 */
#include "platform/process/tools_directory.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quorvane;

TEST(ToolsDirectory, BuildTreeFirstThenInstalledLayoutElseNothing)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QDir dir(root.path());
    ASSERT_TRUE(dir.mkpath("build/libexec"));
    ASSERT_TRUE(dir.mkpath("prefix/bin"));
    ASSERT_TRUE(dir.mkpath("prefix/libexec/quorvane"));
    ASSERT_TRUE(dir.mkpath("both/bin/libexec"));
    ASSERT_TRUE(dir.mkpath("both/libexec/quorvane"));
    ASSERT_TRUE(dir.mkpath("bare/bin"));

    EXPECT_EQ(ToolsDirectoryFor(dir.filePath("build")), dir.filePath("build/libexec"));
    EXPECT_EQ(ToolsDirectoryFor(dir.filePath("prefix/bin")), dir.filePath("prefix/libexec/quorvane"));
    EXPECT_EQ(ToolsDirectoryFor(dir.filePath("both/bin")), dir.filePath("both/bin/libexec"));
    EXPECT_EQ(ToolsDirectoryFor(dir.filePath("bare/bin")), QString());
}
