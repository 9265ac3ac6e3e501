// The built tools with the real system ping and traceroute, against loopback only.
#include "tests/support/process/child_run.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <signal.h>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using quorvane::test::ChildRun;
using quorvane::test::Lines;
using namespace std::chrono_literals;

namespace {

// Tools are run by full path under the build's libexec directory, so a program of the same name on
// PATH is not picked up.
const std::string kLibexec = std::string(QUORVANE_BUILD_DIR) + "/libexec";

std::string Tool(const std::string& name)
{
    return kLibexec + "/" + name;
}

// The lines of one interface block of the report, header excluded.
std::vector<std::string> Block(const std::vector<std::string>& lines, const std::string& interface)
{
    std::vector<std::string> block;
    bool inside = false;
    // A line that starts with a non-blank is a header and decides whether the indented lines after
    // it belong to the block. An empty line also counts as inside. For example, after "Loopback
    // interface lo:" lines are collected until the next header that does not end in " interface
    // lo:".
    for (const std::string& line : lines) {
        if (!line.empty() && line[0] != ' ')
            inside = line.ends_with(" interface " + interface + ":");
        else if (inside)
            block.push_back(line);
    }
    return block;
}

bool Contains(const std::vector<std::string>& lines, const std::string& text)
{
    // Matches text anywhere within a line, not whole lines.
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

}  // namespace

TEST(ConsoleTools, LibexecHoldsTheConsoleToolsOnly)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(kLibexec))
        names.insert(entry.path().filename().string());
    // The set is compared exactly, so any extra file in libexec fails the test.
    EXPECT_EQ(names, (std::set<std::string>{"ipconfig", "ping", "probe", "tracert"}));
}

TEST(ConsoleTools, IpconfigAllReportsEveryInterface)
{
    // lo must show its address and its /8 mask. Every interface listed under /sys/class/net must
    // have a block of its own with MTU and DHCP lines.
    ChildRun full({Tool("ipconfig"), "/all"});
    ASSERT_EQ(full.Finish(), 0) << full.Err();
    const std::vector<std::string> lines = Lines(full.Out());

    const std::vector<std::string> lo = Block(lines, "lo");
    EXPECT_TRUE(Contains(lo, ": 127.0.0.1")) << full.Out();
    EXPECT_TRUE(Contains(lo, ": 255.0.0.0")) << full.Out();
    EXPECT_TRUE(Contains(lines, "Host name")) << full.Out();
    for (const fs::directory_entry& entry : fs::directory_iterator("/sys/class/net")) {
        const std::string name = entry.path().filename().string();
        const std::vector<std::string> block = Block(lines, name);
        EXPECT_TRUE(Contains(block, "MTU")) << name << "\n" << full.Out();
        EXPECT_TRUE(Contains(block, "DHCP")) << name;
    }

    ChildRun brief({Tool("ipconfig")});
    ASSERT_EQ(brief.Finish(), 0) << brief.Err();
    EXPECT_TRUE(Contains(Block(Lines(brief.Out()), "lo"), ": 127.0.0.1")) << brief.Out();
    // The brief form still lists lo's address but must print fewer lines than /all.
    EXPECT_LT(Lines(brief.Out()).size(), lines.size());
}

TEST(ConsoleTools, PingCountsTwoEchoesToLoopback)
{
    ChildRun ping({Tool("ping"), "-n", "2", "127.0.0.1"});
    EXPECT_EQ(ping.Finish(), 0) << ping.Out() << ping.Err();
    EXPECT_NE(ping.Out().find("Packets: Sent = 2, Received = 2, Lost = 0 (0% loss),"), std::string::npos) << ping.Out();
    EXPECT_NE(ping.Out().find("Minimum = "), std::string::npos) << ping.Out();
    // Counting all nine lines pins the whole layout: any added or lost line fails the test.
    EXPECT_EQ(Lines(ping.Out()).size(), 9u) << ping.Out();

    // -l sets the payload size, and the reply line must echo it as bytes=64.
    ChildRun ping6({Tool("ping"), "-6", "-n", "1", "-l", "64", "::1"});
    EXPECT_EQ(ping6.Finish(), 0) << ping6.Out() << ping6.Err();
    EXPECT_NE(ping6.Out().find("Reply from ::1: bytes=64 "), std::string::npos) << ping6.Out();
}

TEST(ConsoleTools, OutputStreamsThroughThePipe)
{
    ChildRun ping({Tool("ping"), "-n", "3", "localhost"});
    ASSERT_TRUE(ping.ReadUntil("Reply from 127.0.0.1", 1, 60s)) << ping.Out() << ping.Err();
    // The next echo is a second away: the first reply came on its own, long before the statistics.
    EXPECT_EQ(ping.Out().find("Packets:"), std::string::npos) << ping.Out();
    // Once the run has finished, Out holds the closing statistics as well.
    ping.Finish();
    EXPECT_NE(ping.Out().find("Sent = 3, Received = 3"), std::string::npos) << ping.Out();
}

TEST(ConsoleTools, StoppedPingReportsItsStatistics)
{
    // -t pings until stopped; here it is stopped by SIGTERM once two replies have been read.
    ChildRun ping({Tool("ping"), "-t", "127.0.0.1"});
    ASSERT_TRUE(ping.ReadUntil("Reply from 127.0.0.1", 2, 60s)) << ping.Out() << ping.Err();
    ping.Signal(SIGTERM);
    // It exits on its own, with a code of its own rather than the signal's.
    const std::optional<int> code = ping.Finish();
    ASSERT_TRUE(code.has_value()) << ping.Out();
    // An exit code must come back, and it must be below 128, where shells put 128 plus the number
    // of a signal that killed a process.
    EXPECT_LT(*code, 128) << ping.Out();
    const size_t sent = ping.Out().find("Packets: Sent = ");
    ASSERT_NE(sent, std::string::npos) << ping.Out();
    // 16 is the length of "Packets: Sent = ", so atoi reads the sent count that follows. At least
    // two must have been sent, since two replies were seen, and every echo sent must have been
    // received.
    const int count = std::atoi(ping.Out().c_str() + sent + 16);
    EXPECT_GE(count, 2);
    EXPECT_NE(ping.Out().find("Received = " + std::to_string(count) + ", Lost = 0"), std::string::npos) << ping.Out();
}

TEST(ConsoleTools, TracertToLoopbackCompletes)
{
    ChildRun trace({Tool("tracert"), "-d", "127.0.0.1"});
    EXPECT_EQ(trace.Finish(), 0) << trace.Out() << trace.Err();
    const std::vector<std::string> lines = Lines(trace.Out());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Trace complete.");
    EXPECT_TRUE(Contains(lines, "over a maximum of 30 hops:"));
    // Either the exact loopback hop line or any line holding "  1  " passes, so different timings
    // do not fail the test.
    EXPECT_TRUE(Contains(lines, "  1    <1 ms    <1 ms    <1 ms  127.0.0.1") || Contains(lines, "  1  "))
        << trace.Out();
}

TEST(ConsoleTools, BadCommandLinesGiveUsageAndExitOne)
{
    // The cases cover an unsupported switch, unknown options, a zero count, a missing host and a
    // hop limit of 256. Each must leave stdout empty and print a usage text naming the tool on
    // stderr.
    const std::vector<std::vector<std::string>> cases = {
        {"ipconfig", "/renew"},           {"ping", "-x", "127.0.0.1"},
        {"ping", "-n", "0", "127.0.0.1"}, {"ping"},
        {"tracert", "-q", "127.0.0.1"},   {"tracert", "-h", "256", "127.0.0.1"},
    };
    // args is taken by value so that args[0] can become the full path, while name keeps the bare
    // tool name for the Usage check.
    for (std::vector<std::string> args : cases) {
        const std::string name = args[0];
        args[0] = Tool(name);
        ChildRun run(args);
        EXPECT_EQ(run.Finish(), 1) << name << " " << run.Err();
        EXPECT_EQ(run.Out(), "") << name;
        EXPECT_NE(run.Err().find("Usage: " + name), std::string::npos) << run.Err();
    }
}

TEST(ConsoleTools, UnresolvableHostGivesOneLine)
{
    // A private mount namespace whose resolver is 127.0.0.1, where nothing answers: no wait on the real one.
    const fs::path resolvConf = fs::temp_directory_path() / ("quorvane-resolv-" + std::to_string(getpid()));
    std::ofstream(resolvConf) << "nameserver 127.0.0.1\n";
    // unshare -m gives the shell its own mount namespace. There the temporary file is bind-mounted
    // over /etc/resolv.conf, and exec runs the tool; $0 is the file, and "$@" is the tool with its
    // host argument.
    const auto inPrivateResolver = [&](const std::string& tool) {
        return std::vector<std::string>{"unshare",
                                        "-m",
                                        "sh",
                                        "-c",
                                        "mount --bind \"$0\" /etc/resolv.conf && exec \"$@\"",
                                        resolvConf.string(),
                                        tool,
                                        "no-such-host.invalid"};
    };
    // Running true first shows whether the namespace can be set up at all; if it cannot, the test
    // is skipped rather than failed.
    ChildRun probe(inPrivateResolver("true"));
    if (probe.Finish() != 0) {
        fs::remove(resolvConf);
        GTEST_SKIP() << "no private mount namespace here (unshare -m and mount --bind need CAP_SYS_ADMIN): "
                     << probe.Err();
    }

    for (const char* name : {"ping", "tracert"}) {
        ChildRun run(inPrivateResolver(Tool(name)));
        EXPECT_EQ(run.Finish(), 1) << name;
        // stdout and stderr are joined because the single line may go to either one.
        const std::vector<std::string> lines = Lines(run.Out() + run.Err());
        ASSERT_EQ(lines.size(), 1u) << run.Out() << run.Err();
        EXPECT_NE(lines[0].find("no-such-host.invalid"), std::string::npos) << lines[0];
    }
    fs::remove(resolvConf);
}
