// The built tools with the real system ping and traceroute, against loopback only.
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <set>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

const std::string kLibexec = std::string(QUORVANE_BUILD_DIR) + "/libexec";

std::string Tool(const std::string& name)
{
    return kLibexec + "/" + name;
}

// A started tool whose stdout and stderr are read separately.
class ToolRun {
public:
    explicit ToolRun(std::vector<std::string> argv)
    {
        int outPipe[2], errPipe[2];
        if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
        posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
        std::vector<char*> args;
        for (std::string& arg : argv)
            args.push_back(arg.data());
        args.push_back(nullptr);
        if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(outPipe[1]);
        close(errPipe[1]);
        outFd = outPipe[0];
        errFd = errPipe[0];
    }
    ToolRun(const ToolRun&) = delete;
    ToolRun& operator=(const ToolRun&) = delete;
    ~ToolRun()
    {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        for (int fd : {outFd, errFd})
            if (fd >= 0)
                close(fd);
    }

    // Reads until stdout holds `text` `times` times or both pipes end; true when it was seen.
    bool ReadUntil(const std::string& text, int times = 1)
    {
        for (;;) {
            int seen = 0;
            for (size_t at = out.find(text); at != std::string::npos; at = out.find(text, at + 1))
                ++seen;
            if (seen >= times)
                return true;
            if (!ReadSome())
                return false;
        }
    }

    // Reads to the end and reaps the process.
    void Finish()
    {
        while (ReadSome()) {
        }
        int status = 0;
        if (pid > 0 && waitpid(pid, &status, 0) == pid) {
            exitedNormally = WIFEXITED(status);
            exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        pid = -1;
    }

    pid_t pid = -1;
    std::string out;
    std::string err;
    int exitCode = -1;
    bool exitedNormally = false;

private:
    bool ReadSome()
    {
        pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
        if (outFd < 0 && errFd < 0)
            return false;
        if (poll(fds, 2, -1) < 0)
            return errno == EINTR;
        char buffer[4096];
        for (int i = 0; i < 2; ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            int& fd = i == 0 ? outFd : errFd;
            const ssize_t count = read(fd, buffer, sizeof buffer);
            if (count > 0) {
                (i == 0 ? out : err).append(buffer, static_cast<size_t>(count));
            } else {
                close(fd);
                fd = -1;
            }
        }
        return true;
    }

    int outFd = -1;
    int errFd = -1;
};

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// The lines of one interface block of the report, header excluded.
std::vector<std::string> Block(const std::vector<std::string>& lines, const std::string& interface)
{
    std::vector<std::string> block;
    bool inside = false;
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
    EXPECT_EQ(names, (std::set<std::string>{"ipconfig", "ping", "probe", "tracert"}));
}

TEST(ConsoleTools, IpconfigAllReportsEveryInterface)
{
    ToolRun full({Tool("ipconfig"), "/all"});
    full.Finish();
    ASSERT_EQ(full.exitCode, 0) << full.err;
    const std::vector<std::string> lines = Lines(full.out);

    const std::vector<std::string> lo = Block(lines, "lo");
    EXPECT_TRUE(Contains(lo, ": 127.0.0.1")) << full.out;
    EXPECT_TRUE(Contains(lo, ": 255.0.0.0")) << full.out;
    EXPECT_TRUE(Contains(lines, "Host name")) << full.out;
    for (const fs::directory_entry& entry : fs::directory_iterator("/sys/class/net")) {
        const std::string name = entry.path().filename().string();
        const std::vector<std::string> block = Block(lines, name);
        EXPECT_TRUE(Contains(block, "MTU")) << name << "\n" << full.out;
        EXPECT_TRUE(Contains(block, "DHCP")) << name;
    }

    ToolRun brief({Tool("ipconfig")});
    brief.Finish();
    ASSERT_EQ(brief.exitCode, 0) << brief.err;
    EXPECT_TRUE(Contains(Block(Lines(brief.out), "lo"), ": 127.0.0.1")) << brief.out;
    EXPECT_LT(Lines(brief.out).size(), lines.size());
}

TEST(ConsoleTools, PingCountsTwoEchoesToLoopback)
{
    ToolRun ping({Tool("ping"), "-n", "2", "127.0.0.1"});
    ping.Finish();
    EXPECT_EQ(ping.exitCode, 0) << ping.out << ping.err;
    EXPECT_NE(ping.out.find("Packets: Sent = 2, Received = 2, Lost = 0 (0% loss),"), std::string::npos) << ping.out;
    EXPECT_NE(ping.out.find("Minimum = "), std::string::npos) << ping.out;
    EXPECT_EQ(Lines(ping.out).size(), 9u) << ping.out;

    ToolRun ping6({Tool("ping"), "-6", "-n", "1", "-l", "64", "::1"});
    ping6.Finish();
    EXPECT_EQ(ping6.exitCode, 0) << ping6.out << ping6.err;
    EXPECT_NE(ping6.out.find("Reply from ::1: bytes=64 "), std::string::npos) << ping6.out;
}

TEST(ConsoleTools, OutputStreamsThroughThePipe)
{
    ToolRun ping({Tool("ping"), "-n", "3", "localhost"});
    ASSERT_TRUE(ping.ReadUntil("Reply from 127.0.0.1")) << ping.out << ping.err;
    // The next echo is a second away: the first reply came on its own, long before the statistics.
    EXPECT_EQ(ping.out.find("Packets:"), std::string::npos) << ping.out;
    ping.Finish();
    EXPECT_NE(ping.out.find("Sent = 3, Received = 3"), std::string::npos) << ping.out;
}

TEST(ConsoleTools, StoppedPingReportsItsStatistics)
{
    ToolRun ping({Tool("ping"), "-t", "127.0.0.1"});
    ASSERT_TRUE(ping.ReadUntil("Reply from 127.0.0.1", 2)) << ping.out << ping.err;
    kill(ping.pid, SIGTERM);
    ping.Finish();
    EXPECT_TRUE(ping.exitedNormally) << ping.out;
    const size_t sent = ping.out.find("Packets: Sent = ");
    ASSERT_NE(sent, std::string::npos) << ping.out;
    const int count = std::atoi(ping.out.c_str() + sent + 16);
    EXPECT_GE(count, 2);
    EXPECT_NE(ping.out.find("Received = " + std::to_string(count) + ", Lost = 0"), std::string::npos) << ping.out;
}

TEST(ConsoleTools, TracertToLoopbackCompletes)
{
    ToolRun trace({Tool("tracert"), "-d", "127.0.0.1"});
    trace.Finish();
    EXPECT_EQ(trace.exitCode, 0) << trace.out << trace.err;
    const std::vector<std::string> lines = Lines(trace.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Trace complete.");
    EXPECT_TRUE(Contains(lines, "over a maximum of 30 hops:"));
    EXPECT_TRUE(Contains(lines, "  1    <1 ms    <1 ms    <1 ms  127.0.0.1") || Contains(lines, "  1  ")) << trace.out;
}

TEST(ConsoleTools, BadCommandLinesGiveUsageAndExitOne)
{
    const std::vector<std::vector<std::string>> cases = {
        {"ipconfig", "/renew"},           {"ping", "-x", "127.0.0.1"},
        {"ping", "-n", "0", "127.0.0.1"}, {"ping"},
        {"tracert", "-q", "127.0.0.1"},   {"tracert", "-h", "256", "127.0.0.1"},
    };
    for (std::vector<std::string> args : cases) {
        const std::string name = args[0];
        args[0] = Tool(name);
        ToolRun run(args);
        run.Finish();
        EXPECT_EQ(run.exitCode, 1) << name << " " << run.err;
        EXPECT_EQ(run.out, "") << name;
        EXPECT_NE(run.err.find("Usage: " + name), std::string::npos) << run.err;
    }
}

TEST(ConsoleTools, UnresolvableHostGivesOneLine)
{
    // A private mount namespace whose resolver is 127.0.0.1, where nothing answers: no wait on the real one.
    const fs::path resolvConf = fs::temp_directory_path() / ("quorvane-resolv-" + std::to_string(getpid()));
    std::ofstream(resolvConf) << "nameserver 127.0.0.1\n";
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
    ToolRun probe(inPrivateResolver("true"));
    probe.Finish();
    if (probe.exitCode != 0) {
        fs::remove(resolvConf);
        GTEST_SKIP() << "no private mount namespace here (unshare -m and mount --bind need CAP_SYS_ADMIN): "
                     << probe.err;
    }

    for (const char* name : {"ping", "tracert"}) {
        ToolRun run(inPrivateResolver(Tool(name)));
        run.Finish();
        EXPECT_EQ(run.exitCode, 1) << name;
        const std::vector<std::string> lines = Lines(run.out + run.err);
        ASSERT_EQ(lines.size(), 1u) << run.out << run.err;
        EXPECT_NE(lines[0].find("no-such-host.invalid"), std::string::npos) << lines[0];
    }
    fs::remove(resolvConf);
}
