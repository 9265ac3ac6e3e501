#include "platform/process/process.h"

#include "platform/process/child_reaper.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace quorvane {

namespace {

void CloseFd(int& fd)
{
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

// Our environment with `directory` put first on PATH.
std::vector<std::string> ChildEnvironment(const QString& directory)
{
    std::vector<std::string> env;
    bool sawPath = false;
    const std::string dir = QFile::encodeName(directory).toStdString();
    for (char** e = environ; e && *e; ++e) {
        std::string entry = *e;
        if (!dir.empty() && entry.rfind("PATH=", 0) == 0) {
            const std::string rest = entry.substr(5);
            entry = "PATH=" + dir + (rest.empty() ? "" : ":" + rest);
            sawPath = true;
        }
        env.push_back(std::move(entry));
    }
    if (!dir.empty() && !sawPath)
        env.push_back("PATH=" + dir + ":/usr/local/bin:/usr/bin:/bin");
    return env;
}

// Whether the child has exited, leaving it to be collected.
bool HasExited(pid_t pid)
{
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0)
        return errno != EINTR;  // not our child any more: nothing to wait for
    return info.si_pid != 0;
}

// Owns the spawn attributes and file actions for the length of one start.
struct SpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    int error = 0;
    bool haveActions = false;
    bool haveAttributes = false;

    explicit SpawnSetup(int outputFd)
    {
        if ((error = posix_spawn_file_actions_init(&actions)) != 0)
            return;
        haveActions = true;
        if ((error = posix_spawnattr_init(&attributes)) != 0)
            return;
        haveAttributes = true;

        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        // Own group so that Stop reaches the grandchildren too; default signal handling
        // because ignored dispositions would otherwise survive the exec.
        short flags = POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
        if ((error = posix_spawnattr_setflags(&attributes, flags)) != 0
            || (error = posix_spawnattr_setpgroup(&attributes, 0)) != 0
            || (error = posix_spawnattr_setsigmask(&attributes, &none)) != 0
            || (error = posix_spawnattr_setsigdefault(&attributes, &all)) != 0)
            return;

        if ((error = posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0)) != 0
            || (error = posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO)) != 0
            || (error = posix_spawn_file_actions_adddup2(&actions, outputFd, STDERR_FILENO)) != 0
            || (error = posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1)) != 0)
            return;
    }

    ~SpawnSetup()
    {
        if (haveAttributes)
            posix_spawnattr_destroy(&attributes);
        if (haveActions)
            posix_spawn_file_actions_destroy(&actions);
    }

    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

}  // namespace

QString CommandInterpreter()
{
    const QString comSpec = qEnvironmentVariable("ComSpec");
    return comSpec.isEmpty() ? QStringLiteral("/bin/sh") : comSpec;
}

CommandProcess::~CommandProcess()
{
    if (pid_ > 0)
        Terminate(std::chrono::milliseconds(300));
    CloseFd(writeFd_);
    CloseReadEnd();
}

int CommandProcess::CreatePipe()
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return errno;
    readFd_ = fds[0];
    writeFd_ = fds[1];
    // Only our end: the child's end must stay blocking for its writes.
    const int fl = ::fcntl(readFd_, F_GETFL);
    if (fl < 0 || ::fcntl(readFd_, F_SETFL, fl | O_NONBLOCK) != 0) {
        const int error = errno;
        CloseFd(readFd_);
        CloseFd(writeFd_);
        return error;
    }
    return 0;
}

int CommandProcess::Start(const QString& interpreter, const QString& commandText, const QString& toolsDirectory)
{
    if (writeFd_ < 0)
        return EBADF;

    const std::string program = QFile::encodeName(interpreter).toStdString();
    const std::string text = commandText.toUtf8().toStdString();
    std::string dashC = "-c";
    std::vector<char*> argv{const_cast<char*>(program.c_str()), dashC.data(), const_cast<char*>(text.c_str()), nullptr};

    std::vector<std::string> env = ChildEnvironment(toolsDirectory);
    std::vector<char*> envp;
    envp.reserve(env.size() + 1);
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    int error;
    {
        SpawnSetup setup(writeFd_);
        error = setup.error;
        if (error == 0)
            error = posix_spawn(&pid_, program.c_str(), &setup.actions, &setup.attributes, argv.data(), envp.data());
    }
    CloseFd(writeFd_);
    if (error != 0) {
        pid_ = -1;
        CloseReadEnd();
    }
    return error;
}

ptrdiff_t CommandProcess::Read(char* buffer, size_t size)
{
    return ::read(readFd_, buffer, size);
}

void CommandProcess::SignalGroup(int sig)
{
    // While the child is not collected its pid cannot be reused, so the group id is still ours.
    if (pid_ > 0)
        ::kill(-pid_, sig);
}

void CommandProcess::Finish()
{
    if (pid_ > 0) {
        pid_t r;
        do
            r = ::waitpid(pid_, nullptr, WNOHANG);
        while (r < 0 && errno == EINTR);
        if (r == 0)
            ReapLater(pid_);
        pid_ = -1;
    }
    CloseReadEnd();
}

void CommandProcess::Terminate(std::chrono::milliseconds grace)
{
    if (pid_ > 0) {
        SignalGroup(SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + grace;
        while (!HasExited(pid_) && std::chrono::steady_clock::now() < deadline) {
            const timespec pause{0, 2'000'000};
            ::nanosleep(&pause, nullptr);
        }
        // Also ends what is left of the group once the child itself has gone.
        SignalGroup(SIGKILL);
        while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }
    CloseReadEnd();
}

void CommandProcess::CloseReadEnd()
{
    CloseFd(readFd_);
}

}  // namespace quorvane
