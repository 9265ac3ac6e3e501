// Starting children, on both ways a child is started: the plain spawn and the fork that runs
// a step of the caller's in the child first.
#include "platform/process/spawn.h"

#include "tests/support/process/child_run.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace quorvane;
using quorvane::test::ChildRun;
using namespace std::chrono_literals;

namespace {

// Sets a variable for one test and puts the old value back.
class EnvScope {
public:
    // Saves the old value, if there is one, before changing it; a null value unsets the variable.
    EnvScope(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // Restores the saved value, or unsets the variable if it had none before.
    ~EnvScope()
    {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    // Copying is deleted so that the old value is put back only once.
    EnvScope(const EnvScope&) = delete;
    EnvScope& operator=(const EnvScope&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the scope, as the string literals used
    // here do.
    const char* name_;
    std::optional<std::string> old_;
};

// The state letter in /proc/PID/stat, empty when there is no such process.
std::string ProcessState(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    // If the file cannot be opened, text stays empty and no ')' is found, so the result is "".
    std::string text;
    std::getline(stat, text);
    // The search runs from the end because the command name in parentheses may itself contain ')';
    // the state letter is two characters past it.
    const size_t close = text.rfind(')');
    return close == std::string::npos || close + 2 >= text.size() ? "" : text.substr(close + 2, 1);
}

std::vector<std::string> ValuesOf(const std::vector<std::string>& env, const std::string& name)
{
    std::vector<std::string> values;
    for (const std::string& entry : env)
        if (entry.starts_with(name + "="))
            values.push_back(entry.substr(name.size() + 1));
    return values;
}

}  // namespace

TEST(Spawn, ChildEnvironmentAddsRemovesAndPrefixesPath)
{
    // Each EnvScope sets a variable in this process's environment, which ChildEnvironment starts
    // from.
    EnvScope a("QV_A", "ours"), lcx("QV_LC_X", "1"), lang("QV_LANG", "de"), language("QV_LANGUAGE", "fr");
    SpawnRequest request;
    request.addedEnvironment = {"QV_A=theirs", "QV_NEW=1"};
    // Removals are prefixes: QV_LC_ removes every variable starting with QV_LC_, while QV_LANG=
    // with its = removes only QV_LANG and keeps QV_LANGUAGE.
    request.removedEnvironment = {"QV_LC_", "QV_LANG="};
    const std::vector<std::string> env = ChildEnvironment(request);
    // An added entry replaces our value of the same name instead of appearing twice.
    EXPECT_EQ(ValuesOf(env, "QV_A"), std::vector<std::string>{"theirs"});
    EXPECT_EQ(ValuesOf(env, "QV_NEW"), std::vector<std::string>{"1"});
    EXPECT_TRUE(ValuesOf(env, "QV_LC_X").empty());
    EXPECT_TRUE(ValuesOf(env, "QV_LANG").empty());
    EXPECT_EQ(ValuesOf(env, "QV_LANGUAGE"), std::vector<std::string>{"fr"});

    // The prefix goes in front with a colon. An empty PATH gives the prefix alone, and an unset
    // PATH gives the prefix before a default search list. An empty prefix leaves PATH as it is,
    // and with neither set no PATH entry is made.
    const struct {
        const char* ourPath;  // nullptr: unset
        const char* prefix;
        std::vector<std::string> childPath;
    } cases[] = {
        {"/a:/b", "/tools", {"/tools:/a:/b"}},
        {"", "/tools", {"/tools"}},
        {nullptr, "/tools", {"/tools:/usr/local/bin:/usr/bin:/bin"}},
        {"/a:/b", "", {"/a:/b"}},
        {nullptr, "", {}},
    };
    for (const auto& c : cases) {
        EnvScope path("PATH", c.ourPath);
        SpawnRequest withPrefix;
        withPrefix.pathPrefix = c.prefix;
        EXPECT_EQ(ValuesOf(ChildEnvironment(withPrefix), "PATH"), c.childPath)
            << (c.ourPath ? c.ourPath : "(unset)") << " + " << c.prefix;
    }
}

class SpawnBothWays : public ::testing::TestWithParam<bool> {
protected:
    SpawnRequest Request(std::vector<std::string> argv) const
    {
        SpawnRequest request;
        request.argv = std::move(argv);
        // With inChild set, the child is forked and runs the step before exec; without it, the
        // plain spawn starts the child. Each parameterized test runs both ways.
        if (GetParam())
            request.inChild = [] { return 0; };
        return request;
    }
};

TEST_P(SpawnBothWays, ChildStartsCleanInItsOwnGroup)
{
    // A descriptor of ours that is not close-on-exec, an ignored and a blocked signal: none may reach the child.
    const int leak = ::dup2(STDERR_FILENO, 77);
    ASSERT_EQ(leak, 77);
    struct sigaction ignore = {};
    struct sigaction previous = {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGUSR1, &ignore, &previous);
    sigset_t usr2, previousMask;
    sigemptyset(&usr2);
    sigaddset(&usr2, SIGUSR2);
    ::pthread_sigmask(SIG_BLOCK, &usr2, &previousMask);

    // The script prints its two arguments in brackets, then checks that its process group (field 5
    // of its stat line) equals its pid. It then shows its standard input, lists its descriptors,
    // prints its blocked and ignored signal masks, and writes to standard error.
    SpawnRequest request = Request({"/bin/sh", "-c",
                                    "printf '[%s]' \"$0\" \"$1\"; echo; read -r s < /proc/self/stat; set -- $s; "
                                    "echo group=$(($5 == $$)); readlink /proc/self/fd/0; ls /proc/self/fd; "
                                    "grep -E '^Sig(Blk|Ign)' /proc/self/status | cut -f2; echo oops >&2",
                                    "a b", "'c'"});
    request.ownProcessGroup = true;
    // ChildRun starts the child here, so our descriptor, signal disposition and mask can be put
    // back right after.
    ChildRun run(std::move(request));

    ::close(leak);
    ::sigaction(SIGUSR1, &previous, nullptr);
    ::pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);

    ASSERT_EQ(run.StartError(), 0);
    EXPECT_EQ(run.Finish(10s), 0);
    std::vector<std::string> lines = run.OutLines();
    // One arguments line, one group line, one readlink line, four descriptor numbers and two mask
    // lines make nine.
    ASSERT_EQ(lines.size(), 9u) << run.Out();
    // Signals 1 to 31 only: the ones above belong to the C library and stay as they are.
    const auto classic = [](const std::string& hexMask) { return std::stoull(hexMask, nullptr, 16) & 0x7fffffffULL; };
    EXPECT_EQ(classic(lines[7]), 0u) << "blocked: " << lines[7];
    EXPECT_EQ(classic(lines[8]), 0u) << "ignored: " << lines[8];
    lines.resize(7);
    // ls sees its own directory as descriptor 3.
    EXPECT_EQ(lines, (std::vector<std::string>{"[a b]['c']", "group=1", "/dev/null", "0", "1", "2", "3"})) << run.Out();
    // Standard error is captured separately from standard output.
    EXPECT_EQ(run.Err(), "oops\n");
}

TEST_P(SpawnBothWays, ProgramsThatCannotStartGiveTheirErrorNumber)
{
    const struct {
        std::vector<std::string> argv;
        int error;
    } cases[] = {
        {{"/nonexistent/quorvane-tool"}, ENOENT},
        {{"quorvane-no-such-tool"}, ENOENT},
        {{"/tmp"}, EACCES},
        {{}, EINVAL},
        {{""}, EINVAL},
    };
    for (const auto& c : cases) {
        pid_t pid = -1;
        // Spawn returns 0 or an errno value. It gives ENOENT for a missing path or a bare name not
        // on PATH, EACCES for a directory, and EINVAL for an empty argv or an empty program name.
        EXPECT_EQ(Spawn(Request(c.argv), pid), c.error) << (c.argv.empty() ? "(none)" : c.argv[0]);
    }
}

TEST_P(SpawnBothWays, ABareNameIsFoundOnTheChildsPath)
{
    SpawnRequest request = Request({"true"});
    // The prefix directory does not exist, so true must still be found in the rest of PATH.
    request.pathPrefix = "/nonexistent";
    ChildRun run(std::move(request));
    ASSERT_EQ(run.StartError(), 0);
    EXPECT_EQ(run.Finish(10s), 0);
}

INSTANTIATE_TEST_SUITE_P(Spawn, SpawnBothWays, ::testing::Values(false, true),
                         [](const auto& param) { return param.param ? "Forked" : "Spawned"; });

TEST(Spawn, TheChildsOwnStepRunsBeforeTheExecAndCanStopIt)
{
    const std::string ourDirectory = std::filesystem::current_path();
    SpawnRequest request;
    request.argv = {"/bin/sh", "-c", "pwd"};
    // Runs in the child: a change there leaves us as we are.
    request.inChild = [] { return ::chdir("/proc") == 0 ? 0 : 1; };
    ChildRun ran(request);
    ASSERT_EQ(ran.StartError(), 0);
    EXPECT_EQ(ran.Finish(10s), 0);
    EXPECT_EQ(ran.Out(), "/proc\n");
    EXPECT_EQ(std::filesystem::current_path(), ourDirectory);

    // A nonzero result stops the exec: the start still reports success, and the child exits with
    // that result and prints nothing.
    request.inChild = [] { return 42; };
    ChildRun refused(request);
    ASSERT_EQ(refused.StartError(), 0);
    EXPECT_EQ(refused.Finish(10s), 42);
    EXPECT_EQ(refused.Out(), "");
}

TEST(Spawn, WaitsAndEndsTheWholeGroup)
{
    OutputPipe pipe;
    ASSERT_EQ(OpenOutputPipe(pipe), 0);
    SpawnRequest request;
    // The shell and its background sleep both ignore SIGTERM, and the shell prints the sleep's pid
    // before waiting for it.
    request.argv = {"/bin/sh", "-c", "trap '' TERM; sleep 60 & echo $!; wait"};
    request.ownProcessGroup = true;
    // The child writes to the pipe's write end; our copy is closed right after the spawn, so only
    // the child holds it.
    request.outputFd = pipe.writeFd;
    pid_t pid = -1;
    ASSERT_EQ(Spawn(request, pid), 0);
    CloseFd(pipe.writeFd);
    pollfd ready{pipe.readFd, POLLIN, 0};
    ASSERT_EQ(::poll(&ready, 1, 10000), 1);
    // The buffer is zeroed and the read stops one byte short, so the text stays NUL-terminated for
    // atoi.
    char buffer[32] = {};
    ASSERT_GT(::read(pipe.readFd, buffer, sizeof buffer - 1), 0);
    CloseFd(pipe.readFd);
    const pid_t grandchild = std::atoi(buffer);
    ASSERT_GT(grandchild, 0);

    // While the child runs, TryWait gives no result and HasExited is false.
    EXPECT_EQ(TryWait(pid), std::nullopt);
    EXPECT_FALSE(HasExited(pid));
    // As the checks below show, afterwards the child is collected and the grandchild is gone,
    // although both ignore SIGTERM.
    EndChild(pid, true, 50ms);
    // -1 means this process no longer has a child with that pid.
    EXPECT_EQ(TryWait(pid), -1);  // collected: not ours any more
    // The grandchild was killed with the group: gone, or a zombie for its new parent to collect.
    std::string state;
    // Polls up to 1000 times, 10 ms apart (about 10 seconds), for the grandchild to disappear or
    // become a zombie.
    for (int i = 0; i < 1000 && !(state = ProcessState(grandchild)).empty() && state != "Z"; ++i)
        ::usleep(10'000);
    EXPECT_TRUE(state.empty() || state == "Z") << state;

    // The pipe is closed, so the next children get no output descriptor; the request keeps its
    // own-group setting.
    request.outputFd = -1;
    request.argv = {"/bin/sh", "-c", "exit 7"};
    ASSERT_EQ(Spawn(request, pid), 0);
    // WaitFor returns the child's exit code, 7 here.
    EXPECT_EQ(WaitFor(pid), 7);
    request.argv = {"/bin/sh", "-c", "kill -TERM $$"};
    ASSERT_EQ(Spawn(request, pid), 0);
    // A child ended by a signal reports 128 plus the signal number, as a shell does.
    EXPECT_EQ(WaitFor(pid), 128 + SIGTERM);
}
