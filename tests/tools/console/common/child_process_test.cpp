// The system programs the tools drive run in the C locale with the argv they are given.
#include "console/common/child_process.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using quorvane::tools::ChildProcess;

namespace {

// Starts argv, collects each output line through the ReadLines callback, then waits and hands back
// the exit code through exitCode. The checks are non-fatal, so Wait is still reached after a
// failed start.
std::vector<std::string> RunToEnd(const std::vector<std::string>& argv, int& exitCode)
{
    ChildProcess child;
    std::string error;
    EXPECT_TRUE(child.Start(argv, error)) << error;
    std::vector<std::string> lines;
    EXPECT_TRUE(child.ReadLines([&](std::string_view line) { lines.emplace_back(line); }));
    exitCode = child.Wait();
    return lines;
}

}  // namespace

// The parent sets a German locale first. The expected output shows that the child sees LC_ALL=C as
// its only LC_ or LANG variable, and that the argument containing a blank arrives whole as $0.
TEST(ChildProcess, RunsInTheCLocaleWithItsOwnArguments)
{
    ::setenv("LANG", "de_DE.UTF-8", 1);
    ::setenv("LC_NUMERIC", "de_DE.UTF-8", 1);
    ::setenv("LANGUAGE", "de", 1);
    int exitCode = -1;
    const std::vector<std::string> lines = RunToEnd(
        {"/bin/sh", "-c", "env | grep -E '^(LC_|LANG)' | sort; printf '[%s]\\n' \"$0\"; exit 4", "a b"}, exitCode);
    EXPECT_EQ(lines, (std::vector<std::string>{"LC_ALL=C", "[a b]"}));
    EXPECT_EQ(exitCode, 4);
}

TEST(ChildProcess, AProgramThatCannotStartSaysWhich)
{
    ChildProcess child;
    std::string error;
    EXPECT_FALSE(child.Start({"/nonexistent/ping"}, error));
    EXPECT_EQ(error, "cannot run /nonexistent/ping: No such file or directory");
    EXPECT_EQ(child.Wait(), -1);
}
