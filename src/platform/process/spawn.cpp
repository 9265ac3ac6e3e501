/*
 * Starts child processes and collects them. Spawn first builds the child's environment with
 * ChildEnvironment, then resolves argv[0] against that environment's PATH. It then either calls
 * posix_spawn with a SpawnSetup that holds the attributes and descriptor actions, or, when the
 * request has an inChild hook, forks and repeats the same signal and descriptor setup by hand in
 * RunChild before the hook and the exec. SpawnWithOutputPipe wraps Spawn around a pipe from
 * OpenOutputPipe. EndChild combines SignalChild, HasExited and WaitFor, and HasExited leaves the
 * child uncollected so its pid, and so its group id, stays reserved until WaitFor.
 */
#include "platform/process/spawn.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace quorvane {

namespace {

// glibc keeps 32 and 33 for its threads; the real-time signals above are left as they are.
constexpr int kLastClassicSignal = 31;
// Searched when the child's environment has no PATH, and appended after pathPrefix when there was
// no PATH to prefix.
constexpr std::string_view kDefaultPath = "/usr/local/bin:/usr/bin:/bin";

std::string_view NameOf(std::string_view entry)
{
    // "PATH=/bin" gives "PATH"; an entry without '=' is all name, since find returns npos and
    // substr then keeps the whole view.
    return entry.substr(0, entry.find('='));
}

// 0 when path is a file we may run, else why not.
int ExecutableError(const std::string& path)
{
    struct stat info = {};
    // stat follows symbolic links, so a link to a program is judged by its target.
    if (::stat(path.c_str(), &info) != 0)
        return errno;
    // A directory on PATH that has the program's name is refused here, so the search moves on to
    // the next directory.
    if (!S_ISREG(info.st_mode))
        return EACCES;
    // access checks execute permission with the real user and group ids.
    return ::access(path.c_str(), X_OK) == 0 ? 0 : errno;
}

// The program to start: argv[0] as given when it holds a slash, else found on the child's PATH.
int ResolveProgram(const SpawnRequest& request, const std::vector<std::string>& env, std::string& program)
{
    if (request.argv.empty() || request.argv[0].empty())
        return EINVAL;
    const std::string& name = request.argv[0];
    // A name with a slash, relative or absolute, is never looked up on PATH.
    if (name.find('/') != std::string::npos) {
        program = name;
        return ExecutableError(program);
    }
    std::string_view path = kDefaultPath;
    // If there are several PATH entries the last one wins; substr(5) drops "PATH=".
    for (const std::string& entry : env)
        if (NameOf(entry) == "PATH")
            path = std::string_view(entry).substr(5);
    // Each colon-separated directory is tried in order and the first executable candidate wins; an
    // empty directory, as in "/a::/b" or with a trailing colon, means the current directory. With
    // PATH "/x:/bin" and name "ls", "/x/ls" is tried, then "/bin/ls". Failures of single
    // candidates are not reported: when none qualifies the result is ENOENT.
    for (size_t start = 0;;) {
        const size_t end = path.find(':', start);
        std::string_view dir = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        program = std::string(dir.empty() ? "." : dir) + "/" + name;
        if (ExecutableError(program) == 0)
            return 0;
        if (end == std::string_view::npos)
            return ENOENT;
        start = end + 1;
    }
}

// Exec-style arrays need one pointer per string and a terminating nullptr. The pointers point into
// items, so items must stay alive and unchanged until the spawn or exec is done.
std::vector<char*> Pointers(std::vector<std::string>& items)
{
    std::vector<char*> pointers;
    pointers.reserve(items.size() + 1);
    for (std::string& item : items)
        pointers.push_back(item.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Owns the spawn attributes and file actions for the length of one start.
struct SpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    // Holds the first failing error number from the constructor. Callers must check it before
    // using actions or attributes, since a failed step leaves the setup partly built.
    int error = 0;
    // These flags record which objects were initialised, so the destructor destroys only those.
    bool haveActions = false;
    bool haveAttributes = false;

    explicit SpawnSetup(const SpawnRequest& request)
    {
        if ((error = posix_spawn_file_actions_init(&actions)) != 0)
            return;
        haveActions = true;
        if ((error = posix_spawnattr_init(&attributes)) != 0)
            return;
        haveAttributes = true;

        // none is the empty mask the child starts with; defaults holds signals 1 to 31, which the
        // child resets to their default handling.
        sigset_t none, defaults;
        sigemptyset(&none);
        sigemptyset(&defaults);
        for (int sig = 1; sig <= kLastClassicSignal; ++sig)
            sigaddset(&defaults, sig);
        // Default handling because ignored dispositions would otherwise survive the exec.
        short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
        if (request.ownProcessGroup)
            flags |= POSIX_SPAWN_SETPGROUP;
        // The chain stops at the first failing call and leaves its error number in error. A
        // process group of 0 makes the child's own pid its group id.
        if ((error = posix_spawnattr_setflags(&attributes, flags)) != 0
            || (error = posix_spawnattr_setpgroup(&attributes, 0)) != 0
            || (error = posix_spawnattr_setsigmask(&attributes, &none)) != 0
            || (error = posix_spawnattr_setsigdefault(&attributes, &defaults)) != 0)
            return;

        // Standard input is always /dev/null, so a child never reads ours.
        if ((error = posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0)) != 0)
            return;
        if (request.outputFd >= 0
            && (error = posix_spawn_file_actions_adddup2(&actions, request.outputFd, STDOUT_FILENO)) != 0)
            return;
        // Standard error follows outputFd unless errorFd is given; when both are -1 the child
        // keeps our descriptors 1 and 2.
        const int errorFd = request.errorFd >= 0 ? request.errorFd : request.outputFd;
        if (errorFd >= 0 && (error = posix_spawn_file_actions_adddup2(&actions, errorFd, STDERR_FILENO)) != 0)
            return;
        // This runs after the dup2 actions, so only 0, 1 and 2 reach the program, and the
        // descriptors they were copied from are closed in the child.
        error = posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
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

// In the child between fork and exec: system calls only.
void MoveTo(int fd, int target)
{
    // dup2 onto the same descriptor does nothing and keeps close-on-exec, so the flag is cleared
    // instead; a dup2 to another number makes a copy without the flag.
    if (fd == target)
        ::fcntl(fd, F_SETFD, 0);  // keep it across the exec
    else
        ::dup2(fd, target);
}

[[noreturn]] void RunChild(const SpawnRequest& request, const char* program, char* const* argv, char* const* envp)
{
    // This repeats SpawnSetup step by step for the fork path: group, signal handling, mask, then
    // descriptors. SIGKILL and SIGSTOP are skipped because their handling cannot be changed.
    if (request.ownProcessGroup)
        ::setpgid(0, 0);
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    for (int sig = 1; sig <= kLastClassicSignal; ++sig)
        if (sig != SIGKILL && sig != SIGSTOP)
            ::sigaction(sig, &byDefault, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);

    // Opened without O_CLOEXEC; if it is not descriptor 0 itself, the original is closed by
    // close_range below.
    const int nothing = ::open("/dev/null", O_RDONLY);
    if (nothing >= 0)
        MoveTo(nothing, STDIN_FILENO);
    if (request.outputFd >= 0)
        MoveTo(request.outputFd, STDOUT_FILENO);
    const int errorFd = request.errorFd >= 0 ? request.errorFd : request.outputFd;
    if (errorFd >= 0)
        MoveTo(errorFd, STDERR_FILENO);
    ::close_range(STDERR_FILENO + 1, ~0U, 0);

    // The hook runs after the descriptors are set and the rest are closed, so it sees the child's
    // final descriptors. If execve fails the child exits with 127, which is the only sign the
    // parent gets.
    if (const int status = request.inChild())
        ::_exit(status);
    ::execve(program, argv, envp);
    ::_exit(127);
}

}  // namespace

// O_CLOEXEC on both ends keeps the pipe out of any other child started meanwhile; our child
// receives the write end only through dup2, which drops the flag.
int OpenOutputPipe(OutputPipe& pipe)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return errno;
    // Only our end: the child's end must stay blocking for its writes.
    const int flags = ::fcntl(fds[0], F_GETFL);
    // errno is saved first because the close calls may change it.
    if (flags < 0 || ::fcntl(fds[0], F_SETFL, flags | O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(fds[0]);
        ::close(fds[1]);
        return error;
    }
    pipe.readFd = fds[0];
    pipe.writeFd = fds[1];
    return 0;
}

// Setting fd to -1 makes a second call harmless.
void CloseFd(int& fd)
{
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

// Our entries are dropped when they start with any removed prefix or carry the name of an added
// entry, so an added entry replaces a variable instead of duplicating it; the added entries then
// follow in their own order. PATH is rewritten only when pathPrefix is set: "PATH=/usr/bin" with
// prefix "/t" becomes "PATH=/t:/usr/bin", "PATH=" becomes "PATH=/t", and with no PATH at all
// "PATH=/t:" plus the default path is appended.
std::vector<std::string> ChildEnvironment(const SpawnRequest& request)
{
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) {
        const std::string_view entry(*e);
        bool keep = true;
        for (const std::string& prefix : request.removedEnvironment)
            keep = keep && !entry.starts_with(prefix);
        for (const std::string& added : request.addedEnvironment)
            keep = keep && NameOf(added) != NameOf(entry);
        if (keep)
            env.emplace_back(entry);
    }
    env.insert(env.end(), request.addedEnvironment.begin(), request.addedEnvironment.end());
    if (request.pathPrefix.empty())
        return env;
    bool sawPath = false;
    for (std::string& entry : env) {
        if (NameOf(entry) != "PATH")
            continue;
        const std::string rest = entry.substr(5);
        entry = "PATH=" + request.pathPrefix + (rest.empty() ? "" : ":" + rest);
        sawPath = true;
    }
    if (!sawPath)
        env.push_back("PATH=" + request.pathPrefix + ":" + std::string(kDefaultPath));
    return env;
}

int Spawn(const SpawnRequest& request, pid_t& pid)
{
    // The environment comes first because the program is looked up on the child's PATH, not ours.
    std::vector<std::string> env = ChildEnvironment(request);
    std::string program;
    if (const int error = ResolveProgram(request, env, program))
        return error;
    // args is a copy because Pointers needs writable strings and request is const. args and env
    // own the strings that argv and envp point into, so they must outlive the spawn.
    std::vector<std::string> args = request.argv;
    std::vector<char*> argv = Pointers(args);
    std::vector<char*> envp = Pointers(env);

    // With a hook the child is started by fork, since posix_spawn cannot run code between fork and
    // exec. An exec failure then shows only as exit status 127, not as an error returned here.
    if (request.inChild) {
        const pid_t child = ::fork();
        if (child < 0)
            return errno;
        if (child == 0)
            RunChild(request, program.c_str(), argv.data(), envp.data());
        pid = child;
        return 0;
    }

    SpawnSetup setup(request);
    if (setup.error != 0)
        return setup.error;
    // posix_spawn returns its error number instead of setting errno, and sets pid on success.
    return posix_spawn(&pid, program.c_str(), &setup.actions, &setup.attributes, argv.data(), envp.data());
}

int SpawnWithOutputPipe(SpawnRequest request, pid_t& pid, int& readFd, bool& pipeFailed)
{
    OutputPipe pipe;
    // pipeFailed stays true if the pipe cannot be opened, so a caller can tell a pipe failure from
    // a spawn failure.
    pipeFailed = true;
    if (const int error = OpenOutputPipe(pipe))
        return error;
    pipeFailed = false;
    request.outputFd = pipe.writeFd;
    // With errorFd at -1, standard error follows outputFd, so both streams go into the one pipe.
    request.errorFd = -1;
    const int error = Spawn(request, pid);
    // Only the child holds the write end now, so the output ends when it and its descendants end.
    CloseFd(pipe.writeFd);
    // If the spawn fails, the read end is closed too and readFd becomes -1.
    if (error != 0)
        CloseFd(pipe.readFd);
    readFd = pipe.readFd;
    return error;
}

int ExitCodeOf(int waitStatus)
{
    // For example, exit(3) gives 3, and death by SIGKILL (9) gives 137.
    return WIFSIGNALED(waitStatus) ? 128 + WTERMSIG(waitStatus) : WEXITSTATUS(waitStatus);
}

std::optional<int> TryWait(pid_t pid)
{
    if (pid <= 0)
        return -1;  // waitpid would take any child of ours
    int status = 0;
    pid_t r;
    // The call is retried on EINTR; any other failure, such as a pid that is not our child, gives
    // -1.
    do
        r = ::waitpid(pid, &status, WNOHANG);
    while (r < 0 && errno == EINTR);
    if (r == 0)
        return std::nullopt;
    return r < 0 ? -1 : ExitCodeOf(status);
}

int WaitFor(pid_t pid)
{
    if (pid <= 0)
        return -1;
    int status = 0;
    pid_t r;
    do
        r = ::waitpid(pid, &status, 0);
    while (r < 0 && errno == EINTR);
    return r < 0 ? -1 : ExitCodeOf(status);
}

bool HasExited(pid_t pid)
{
    if (pid <= 0)
        return true;
    siginfo_t info{};
    // WNOWAIT leaves the child a zombie, so its pid stays reserved for later signals and for
    // WaitFor. With WNOHANG and nothing exited yet, si_pid is 0.
    if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0)
        return errno != EINTR;  // not our child any more: nothing to wait for
    return info.si_pid != 0;
}

void SignalChild(pid_t pid, bool group, int sig)
{
    // While the child is not collected its pid cannot be reused, so the group id is still ours.
    if (pid > 0)
        ::kill(group ? -pid : pid, sig);
}

void EndChild(pid_t pid, bool group, std::chrono::milliseconds grace)
{
    if (pid <= 0)
        return;
    SignalChild(pid, group, SIGTERM);
    // Polls every 2 ms until the child exits or grace runs out; a zero grace sends SIGKILL right
    // after SIGTERM.
    const auto deadline = std::chrono::steady_clock::now() + grace;
    while (!HasExited(pid) && std::chrono::steady_clock::now() < deadline) {
        const timespec pause{0, 2'000'000};
        ::nanosleep(&pause, nullptr);
    }
    // Also ends what is left of the group once the child itself has gone.
    SignalChild(pid, group, SIGKILL);
    // Blocks until the kill lands, then collects the child.
    WaitFor(pid);
}

}  // namespace quorvane
