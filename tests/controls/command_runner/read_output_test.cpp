// ReadOutput against real child processes of /bin/sh (or $ComSpec).
#include "platform/process/child_reaper.h"
#include "tests/support/runner_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QMenu>
#include <QMetaMethod>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

using namespace quorvane;
using namespace quorvane::runner_test;

namespace {

class ReadOutputTest : public ::testing::Test {
protected:
    void SetUp() override { qunsetenv("ComSpec"); }
    void TearDown() override { qunsetenv("ComSpec"); }
};

// Starting first, then non-empty blocks of at most 256 bytes, then the empty last block, then Complete.
void ExpectRunShape(const Recorder& rec)
{
    const auto& ev = rec.events;
    ASSERT_GE(ev.size(), 3u) << rec.Sequence().join(u' ').toStdString();
    EXPECT_EQ(ev.front().kind, Event::Starting);
    for (size_t i = 1; i + 2 < ev.size(); ++i) {
        EXPECT_EQ(ev[i].kind, Event::Chunk);
        EXPECT_FALSE(ev[i].last);
        EXPECT_FALSE(ev[i].text.isEmpty());
        EXPECT_LE(ev[i].text.toUtf8().size(), ReadOutput::ReadSize + 3);  // + a carried partial character
    }
    EXPECT_EQ(ev[ev.size() - 2].kind, Event::Chunk);
    EXPECT_TRUE(ev[ev.size() - 2].last);
    EXPECT_TRUE(ev[ev.size() - 2].text.isEmpty());
    EXPECT_EQ(ev.back().kind, Event::Complete);
}

// Counts the activations of notifiers on a pipe (the runner's, not whatever
// else the platform watches) while `counting` is set.
struct PipeWakeCounter : QObject {
    PipeWakeCounter() { qApp->installEventFilter(this); }
    ~PipeWakeCounter() override { qApp->removeEventFilter(this); }
    bool counting = false;
    int activations = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!counting || event->type() != QEvent::SockAct)
            return false;
        struct stat st {};
        if (const auto* n = qobject_cast<QSocketNotifier*>(watched);
            n && fstat(static_cast<int>(n->socket()), &st) == 0 && S_ISFIFO(st.st_mode))
            ++activations;
        return false;
    }
};

QList<int> ChunkSizes(const Recorder& rec)
{
    QList<int> sizes;
    for (const Event& e : rec.events)
        if (e.kind == Event::Chunk && !e.last)
            sizes << static_cast<int>(e.text.toUtf8().size());
    return sizes;
}

pid_t FirstLineAsPid(const QString& output)
{
    return output.section(u'\n', 0, 0).toInt();
}

}  // namespace

TEST(ReadOutputEvents, AreNumberedInDeclarationOrderWithReferenceArguments)
{
    const QMetaObject& mo = ReadOutput::staticMetaObject;
    const int error = mo.indexOfSignal("Error(QString&,qint32&)");
    const int chunk = mo.indexOfSignal("GotChunk(QString&,bool&)");
    const int complete = mo.indexOfSignal("Complete()");
    const int starting = mo.indexOfSignal("Starting()");
    ASSERT_GE(error, 0);
    EXPECT_EQ(chunk, error + 1);
    EXPECT_EQ(complete, error + 2);
    EXPECT_EQ(starting, error + 3);
}

struct OutputCase {
    const char* name;
    const char* command;
    QString output;
    QList<int> blockSizes;  // empty: however the child's writes fall
};

TEST_F(ReadOutputTest, RunsHandOutputInBlocksThenTheEmptyLastBlockAndComplete)
{
    // clang-format off
    const OutputCase cases[] = {
        {"output", "echo hello", QStringLiteral("hello\n"), {}},
        {"no output", "true", QString(), {}},
        {"600 bytes at once", "head -c 600 /dev/zero | tr '\\0' x", QString(600, u'x'), {256, 256, 88}},
        {"standard error on the same pipe", "echo out; echo err >&2", QStringLiteral("out\nerr\n"), {}},
        {"no standard input", "cat; echo done", QStringLiteral("done\n"), {}},
        {"quotes and blanks unchanged", "printf '%s|' \"a  b\" 'c\"d'", QStringLiteral("a  b|c\"d|"), {}},
        {"invalid byte", "printf 'x\\377y'", QStringLiteral("x\uFFFDy"), {}},
        {"unfinished character at the end", "printf 'z\\342\\202'", QStringLiteral("z\uFFFD"), {}},
    };
    // clang-format on
    for (const OutputCase& c : cases) {
        SCOPED_TRACE(c.name);
        ReadOutput runner;
        Recorder rec(runner);
        runner.SetCommand(QString::fromUtf8(c.command));
        runner.ProcessCommand();
        ExpectRunShape(rec);
        EXPECT_EQ(rec.Output(), c.output);
        if (!c.blockSizes.isEmpty()) {
            EXPECT_EQ(ChunkSizes(rec), c.blockSizes);
        }
        EXPECT_FALSE(runner.IsBusy());
    }
}

TEST_F(ReadOutputTest, UnknownCommandIsReportedByTheInterpreterAsOutput)
{
    ReadOutput runner;
    Recorder rec(runner);
    runner.SetCommand(QStringLiteral("no_such_command_qv"));
    runner.ProcessCommand();
    ExpectRunShape(rec);
    EXPECT_TRUE(rec.Output().contains(QStringLiteral("no_such_command_qv"))) << rec.Output().toStdString();
}

TEST_F(ReadOutputTest, CharacterSplitBetweenTwoReadsArrivesWholeInTheLaterBlock)
{
    ReadOutput runner;
    Recorder rec(runner);
    runner.SetCommand(QStringLiteral("printf 'a\\342\\202'; sleep 0.5; printf '\\254b'"));
    runner.ProcessCommand();
    ExpectRunShape(rec);
    EXPECT_EQ(rec.Output(), QStringLiteral("a\u20ACb"));
    for (const Event& e : rec.events)
        EXPECT_FALSE(e.text.contains(QChar(0xFFFD)));
    // The pause lets the first read see only the first half.
    ASSERT_EQ(ChunkSizes(rec).size(), 2);
    EXPECT_EQ(rec.events[2].text, QStringLiteral("\u20ACb"));
}

TEST_F(ReadOutputTest, EmptyCommandIsRefusedWithNoOtherEvent)
{
    ReadOutput runner;
    Recorder rec(runner);
    runner.ProcessCommand();
    runner.SetCommand(QString());
    runner.ProcessCommand();
    EXPECT_EQ(rec.Sequence(), QStringList({"E(Invalid Command.,1200)", "E(Invalid Command.,1200)"}));
    EXPECT_FALSE(runner.IsBusy());
}

TEST_F(ReadOutputTest, RunInProgressRefusesAnotherAndGoesOnToItsEnd)
{
    ReadOutput runner;
    Recorder rec(runner);
    const QString command = QStringLiteral("echo one; sleep 0.1; echo two");
    bool tried = false;
    QObject::connect(&runner, &ReadOutput::GotChunk, &runner, [&](QString&, bool& last) {
        if (tried || last)
            return;
        tried = true;
        runner.ProcessCommand();
        // Empty is tested first, even while busy.
        runner.SetCommand(QString());
        runner.ProcessCommand();
        runner.SetCommand(command);
    });
    QObject::connect(&runner, &ReadOutput::Complete, &runner, [&] { runner.ProcessCommand(); });
    runner.SetCommand(command);
    runner.ProcessCommand();

    const QStringList seq = rec.Sequence();
    EXPECT_EQ(seq.mid(0, 4),
              QStringList({"S", "C", "E(Currently processing a command!,1201)", "E(Invalid Command.,1200)"}));
    EXPECT_EQ(seq.mid(seq.size() - 3), QStringList({"L()", "D", "E(Currently processing a command!,1201)"}));
    EXPECT_EQ(rec.Output(), QStringLiteral("one\ntwo\n"));
    EXPECT_FALSE(runner.IsBusy());

    // Idle again: a new run is accepted.
    rec.events.clear();
    QObject::disconnect(&runner, &ReadOutput::Complete, nullptr, nullptr);
    Recorder again(runner);
    runner.ProcessCommand();
    ExpectRunShape(again);
}

TEST_F(ReadOutputTest, FailedStartRaisesOnlyErrorWithTheErrorNumberAndLeavesTheControlIdle)
{
    // Children of earlier runs are collected a moment after their end.
    ASSERT_TRUE(QTest::qWaitFor([] { return OwnChildren().empty(); }, 5000));
    ReadOutput runner;
    Recorder rec(runner);
    runner.SetCommand(QStringLiteral("echo hi"));
    const int descriptors = OpenDescriptors();

    qputenv("ComSpec", "/nonexistent/interpreter");
    runner.ProcessCommand();
    EXPECT_EQ(rec.Sequence(), QStringList({QStringLiteral("E(CreateProcess failed.,%1)").arg(ENOENT)}));
    EXPECT_FALSE(runner.IsBusy());
    EXPECT_EQ(OpenDescriptors(), descriptors);
    EXPECT_TRUE(OwnChildren().empty());

    qunsetenv("ComSpec");
    rec.events.clear();
    runner.ProcessCommand();
    ExpectRunShape(rec);
    EXPECT_EQ(rec.Output(), QStringLiteral("hi\n"));
}

TEST_F(ReadOutputTest, ComSpecNamesTheInterpreter)
{
    ReadOutput runner;
    Recorder rec(runner);
    runner.SetCommand(QStringLiteral("echo ${BASH_VERSION:+bash}"));
    runner.ProcessCommand();
    qputenv("ComSpec", "/bin/bash");
    runner.ProcessCommand();
    EXPECT_EQ(rec.Output(), QStringLiteral("\nbash\n"));
}

TEST_F(ReadOutputTest, ChildRunsInItsOwnGroupWithNullInputOnlyThreeDescriptorsAndOurToolsFirst)
{
    QTemporaryDir tools;
    ASSERT_TRUE(tools.isValid());
    // A descriptor of ours that is not close-on-exec must still not reach the child.
    const int leaky = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(leaky, 3);

    ReadOutput runner;
    runner.SetToolsDirectory(tools.path());
    Recorder rec(runner);
    // ls alone, not in a pipeline or a substitution: for those the interpreter holds a pipe of its own.
    runner.SetCommand(QStringLiteral(
        "echo $$ $(cut -d' ' -f5 /proc/$$/stat); readlink /proc/$$/fd/0; echo \"$PATH\"; ls /proc/$$/fd"));
    runner.ProcessCommand();
    ::close(leaky);

    const QStringList lines = rec.Output().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 3) << rec.Output().toStdString();
    const QStringList ids = lines[0].split(u' ');
    ASSERT_EQ(ids.size(), 2);
    EXPECT_EQ(ids[0], ids[1]) << "the interpreter leads its own process group";
    EXPECT_NE(ids[1].toInt(), getpgrp());
    EXPECT_EQ(lines[1], QStringLiteral("/dev/null"));
    EXPECT_TRUE(lines[2].startsWith(tools.path() + u':')) << lines[2].toStdString();
    EXPECT_EQ(lines.mid(3), (QStringList{"0", "1", "2"}));
}

TEST_F(ReadOutputTest, BackgroundProcessHoldingThePipeKeepsTheRunOpenUntilItEnds)
{
    ReadOutput runner;
    Recorder rec(runner);
    runner.SetCommand(QStringLiteral("(sleep 0.3; echo late) & echo early"));
    runner.ProcessCommand();
    ExpectRunShape(rec);
    EXPECT_EQ(rec.Output(), QStringLiteral("early\nlate\n"));
}

TEST_F(ReadOutputTest, ChildIsCollectedOnceItsOutputHasEndedWithoutBeingEnded)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString mark = dir.filePath(QStringLiteral("finished"));
    const QString commands[] = {
        QStringLiteral("echo $$"),
        // Output ends while the child still runs: the run ends, the child finishes its work.
        QStringLiteral("echo $$; exec >&- 2>&-; sleep 0.3; touch '%1'").arg(mark),
    };
    for (const QString& command : commands) {
        SCOPED_TRACE(command.toStdString());
        ReadOutput runner;
        Recorder rec(runner);
        runner.SetCommand(command);
        runner.ProcessCommand();
        ExpectRunShape(rec);
        const pid_t child = FirstLineAsPid(rec.Output());
        ASSERT_GT(child, 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !ProcessExists(child); }, 10000));
        EXPECT_EQ(ChildrenAwaitingReap(), 0);
    }
    EXPECT_TRUE(QFileInfo::exists(mark));
}

TEST_F(ReadOutputTest, WaitingKeepsTheEventLoopServedWithoutSpinning)
{
    ReadOutput runner;
    Recorder rec(runner);
    int ticks = 0;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, &timer, [&] { ++ticks; });
    timer.start();

    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    QElapsedTimer wall;
    wall.start();
    runner.SetCommand(QStringLiteral("sleep 0.5"));
    runner.ProcessCommand();
    const double wallSeconds = wall.elapsed() / 1000.0;
    getrusage(RUSAGE_SELF, &after);

    ExpectRunShape(rec);
    EXPECT_GE(ticks, 5);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    const double cpu =
        seconds(after.ru_utime) - seconds(before.ru_utime) + seconds(after.ru_stime) - seconds(before.ru_stime);
    // A loop that polls instead of sleeping burns about the whole wait.
    EXPECT_LT(cpu, wallSeconds / 2) << "cpu " << cpu << " s over " << wallSeconds << " s";
}

TEST_F(ReadOutputTest, StopEndsTheWholeGroupAndFinishesWithTheUsualLastEvents)
{
    const char* commands[] = {
        "echo $$; sleep 60",
        "echo $$; trap '' TERM; sleep 60",  // needs the SIGKILL after the grace
        "echo $$; sleep 60 & sleep 60 & wait",
    };
    for (const char* command : commands) {
        SCOPED_TRACE(command);
        ReadOutput runner;
        Recorder rec(runner);
        pid_t child = 0;
        QObject::connect(&runner, &ReadOutput::GotChunk, &runner, [&](QString& text, bool& last) {
            if (!last && child == 0) {
                child = FirstLineAsPid(text);
                QTimer::singleShot(50, &runner, &ReadOutput::Stop);
            }
        });
        QElapsedTimer elapsed;
        elapsed.start();
        runner.SetCommand(QString::fromUtf8(command));
        runner.ProcessCommand();

        // Far below the 60 s the command would take on its own.
        EXPECT_LT(elapsed.elapsed(), 20000);
        EXPECT_EQ(rec.Sequence(), QStringList({"S", "C", "L()", "D"}));
        EXPECT_FALSE(runner.IsBusy());
        ASSERT_GT(child, 0);
        // Signalled processes die a moment after the signal is sent.
        EXPECT_TRUE(QTest::qWaitFor([&] { return LiveGroupMembers(child).empty(); }, 10000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !ProcessExists(child); }, 10000));
    }
}

TEST_F(ReadOutputTest, StopGivesUpOnAPipeHeldOutsideTheGroup)
{
    ReadOutput runner;
    Recorder rec(runner);
    pid_t escaped = 0;
    QElapsedTimer sinceStop;
    QObject::connect(&runner, &ReadOutput::GotChunk, &runner, [&](QString& text, bool& last) {
        if (!last && escaped == 0) {
            escaped = FirstLineAsPid(text);
            sinceStop.start();
            runner.Stop();
        }
    });
    // The holder prints its pid only once it is in a session of its own, out of reach of the
    // group's signals; it keeps the pipe open for a minute.
    runner.SetCommand(QStringLiteral("setsid sh -c 'echo $$; exec sleep 60' & wait"));
    runner.ProcessCommand();
    const qint64 stopping = sinceStop.isValid() ? sinceStop.elapsed() : -1;
    const std::unique_ptr<void, void (*)(void*)> cleanup(&escaped, [](void* p) {
        if (const pid_t pid = *static_cast<pid_t*>(p); pid > 0)
            ::kill(pid, SIGKILL);
    });

    EXPECT_EQ(rec.Sequence(), QStringList({"S", "C", "L()", "D"}));
    ASSERT_GT(escaped, 0);
    // SIGTERM, a grace, SIGKILL, a second grace, and only then the run gives the pipe up
    // (a coarse Qt timer may fire up to 5% early; one grace alone would be 300 ms).
    EXPECT_GE(stopping, 2 * 300 * 95 / 100);
    EXPECT_TRUE(ProcessExists(escaped)) << "the holder was outside the group and still runs";
    EXPECT_FALSE(runner.IsBusy());
}

TEST_F(ReadOutputTest, EndlessOutputStillServesTheEventLoop)
{
    ReadOutput runner;
    Recorder rec(runner);
    bool armed = false;
    std::optional<size_t> tickAt;  // the number of events recorded when the tick came
    QObject::connect(&runner, &ReadOutput::GotChunk, &runner, [&](QString&, bool& last) {
        if (last || armed)
            return;
        armed = true;
        QTimer::singleShot(50, &runner, [&] {
            tickAt = rec.events.size();
            runner.Stop();
        });
    });
    runner.SetCommand(QStringLiteral("yes"));
    runner.ProcessCommand();

    ASSERT_TRUE(tickAt.has_value()) << "the timer never ran while output streamed";
    ASSERT_FALSE(rec.events.empty());
    EXPECT_EQ(rec.events.back().kind, Event::Complete);
    EXPECT_LT(*tickAt, rec.events.size()) << "Complete came after the tick";
    EXPECT_FALSE(runner.IsBusy());
}

namespace {

// Runs in a child test process: uses up every descriptor the limit allows, runs, then frees
// them and runs again. The exit code says which step went wrong.
int CreatePipeFailsThenTheControlRunsAgain()
{
    ReadOutput runner;
    Recorder rec(runner);
    runner.SetCommand(QStringLiteral("echo hi"));
    // One ordinary run first: what Qt and a sanitizer's runtime open on first use is open
    // before the descriptors run out.
    runner.ProcessCommand();
    rec.events.clear();
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    const rlimit saved = limit;
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, 256);
    setrlimit(RLIMIT_NOFILE, &limit);
    std::vector<int> fillers;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
        fillers.push_back(fd);
    runner.ProcessCommand();
    const QStringList failed = rec.Sequence();
    const bool busy = runner.IsBusy();
    for (const int fd : fillers)
        ::close(fd);
    setrlimit(RLIMIT_NOFILE, &saved);
    if (failed != QStringList({QStringLiteral("E(CreatePipe failed.,%1)").arg(EMFILE)}) || busy) {
        std::fprintf(stderr, "first run: %s\n", qPrintable(failed.join(u' ')));
        return 1;
    }
    rec.events.clear();
    runner.ProcessCommand();
    if (rec.Output() != QStringLiteral("hi\n") || runner.IsBusy()) {
        std::fprintf(stderr, "second run: %s\n", qPrintable(rec.Sequence().join(u' ')));
        return 2;
    }
    return 0;
}

}  // namespace

TEST_F(ReadOutputTest, NoDescriptorsLeftForThePipeRaisesCreatePipeFailedAndLeavesTheControlIdle)
{
    // The limit is lowered in a child test process, so this one keeps its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(CreatePipeFailsThenTheControlRunsAgain()), ::testing::ExitedWithCode(0), "");
}

TEST_F(ReadOutputTest, ANestedEventLoopInAHandlerIsNotWokenByPendingOutput)
{
    // Counts the pipe notifier's activations while a handler runs a nested loop for 300 ms
    // with output waiting in the pipe. An enabled notifier would fire again and again.
    PipeWakeCounter counter;

    ReadOutput runner;
    Recorder rec(runner);
    bool nested = false;
    QObject::connect(&runner, &ReadOutput::GotChunk, &runner, [&](QString& text, bool& last) {
        if (last || nested || !text.startsWith(u'a'))
            return;
        nested = true;
        QEventLoop loop;
        QTimer::singleShot(300, &loop, &QEventLoop::quit);
        counter.counting = true;
        loop.exec();
        counter.counting = false;
    });
    runner.SetCommand(QStringLiteral("echo a; sleep 0.05; echo b"));
    runner.ProcessCommand();

    ASSERT_TRUE(nested);
    EXPECT_EQ(rec.Output(), QStringLiteral("a\nb\n"));
    EXPECT_EQ(counter.activations, 0);
}

// A person opens a menu while the runner waits for the pipe: the menu's own event loop runs
// inside the wait. The output that arrives meanwhile stays in the pipe (one wake, not one per
// turn of the menu's loop) and reaches the host, all of it, once the menu is closed.
TEST_F(ReadOutputTest, AMenuOpenedDuringTheWaitWakesItOnceAndLosesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray gate = QFile::encodeName(dir.filePath(QStringLiteral("gate")));
    const QString written = dir.filePath(QStringLiteral("written"));
    ASSERT_EQ(mkfifo(gate.constData(), 0600), 0);

    PipeWakeCounter counter;
    ReadOutput runner;
    Recorder rec(runner);
    QMenu menu;
    menu.addAction(QStringLiteral("Copy"));
    int turnsWithOutputWaiting = 0;
    QTimer turns;
    turns.setInterval(1);
    QObject::connect(&turns, &QTimer::timeout, &menu, [&] {
        // Some turns of the menu's loop with the rest of the output in the pipe, then close.
        if (QFileInfo::exists(written) && ++turnsWithOutputWaiting == 20)
            menu.close();
    });
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&] {
        counter.counting = true;
        // Opening and closing the gate lets the child write the rest.
        const int fd = open(gate.constData(), O_WRONLY | O_CLOEXEC);
        if (fd >= 0)
            close(fd);
        turns.start();
    });
    bool menuShown = false;
    QObject::connect(&runner, &ReadOutput::GotChunk, &runner, [&](QString& text, bool&) {
        if (menuShown || text != QStringLiteral("one\n"))
            return;
        menuShown = true;
        // Fires while the runner sleeps in its wait for more output.
        QTimer::singleShot(0, &menu, [&] {
            menu.exec(QPoint(10, 10));
            counter.counting = false;
            turns.stop();
        });
    });
    runner.SetCommand(QStringLiteral("echo one; read x < '%1'; echo two; echo three; : > '%2'")
                          .arg(QFile::decodeName(gate), written));
    runner.ProcessCommand();

    ASSERT_TRUE(menuShown);
    EXPECT_EQ(turnsWithOutputWaiting, 20);
    EXPECT_LE(counter.activations, 1);
    EXPECT_EQ(rec.Output(), QStringLiteral("one\ntwo\nthree\n"));
    ExpectRunShape(rec);
}

enum class DeleteAt { Starting, GotChunk, TimerWhileWaiting, HostInGotChunk, Complete };

TEST_F(ReadOutputTest, DestroyingTheControlDuringARunLeavesNoProcessAndNoDescriptor)
{
    struct Case {
        const char* name;
        DeleteAt when;
    };
    const Case cases[] = {
        {"in Starting", DeleteAt::Starting},
        {"in GotChunk", DeleteAt::GotChunk},
        {"from a timer while waiting", DeleteAt::TimerWhileWaiting},
        {"the host, in GotChunk", DeleteAt::HostInGotChunk},
        {"in Complete", DeleteAt::Complete},
    };
    {
        // Lets Qt open what it keeps for the process's life before counting.
        ReadOutput warmUp;
        warmUp.SetCommand(QStringLiteral("true"));
        warmUp.ProcessCommand();
        ASSERT_TRUE(QTest::qWaitFor([] { return OwnChildren().empty(); }, 5000));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int descriptors = OpenDescriptors();
        auto* host = new QObject;
        QPointer<ReadOutput> runner = new ReadOutput(host);
        pid_t child = 0;
        QObject::connect(runner, &ReadOutput::Starting, runner, [&] {
            const std::vector<pid_t> children = OwnChildren();
            if (children.size() == 1)
                child = children.front();
            if (c.when == DeleteAt::Starting)
                delete runner;
            else if (c.when == DeleteAt::TimerWhileWaiting)
                QTimer::singleShot(100, [&] { delete runner; });
        });
        QObject::connect(runner, &ReadOutput::GotChunk, runner, [&](QString&, bool& last) {
            if (last)
                return;
            if (c.when == DeleteAt::GotChunk)
                delete runner;
            else if (c.when == DeleteAt::HostInGotChunk)
                delete host;
        });
        QObject::connect(runner, &ReadOutput::Complete, runner, [&] { delete runner; });
        runner->SetCommand(c.when == DeleteAt::Complete ? QStringLiteral("echo done")
                                                        : QStringLiteral("echo started; sleep 60"));
        runner->ProcessCommand();

        EXPECT_TRUE(runner.isNull());
        ASSERT_GT(child, 0);
        // Signalled processes die a moment after the signal is sent.
        EXPECT_TRUE(QTest::qWaitFor([&] { return LiveGroupMembers(child).empty(); }, 10000));
        if (c.when != DeleteAt::HostInGotChunk)
            delete host;
        EXPECT_TRUE(QTest::qWaitFor([] { return OwnChildren().empty(); }, 10000));
        EXPECT_EQ(OpenDescriptors(), descriptors);
    }
}

TEST_F(ReadOutputTest, HandlerFailureEndsTheCommandAndReachesTheCaller)
{
    ReadOutput runner;
    pid_t child = 0;
    QObject::connect(&runner, &ReadOutput::GotChunk, &runner, [&](QString& text, bool&) {
        child = FirstLineAsPid(text);
        throw std::runtime_error("handler failed");
    });
    const int descriptors = OpenDescriptors();
    runner.SetCommand(QStringLiteral("echo $$; sleep 60"));
    EXPECT_THROW(runner.ProcessCommand(), std::runtime_error);
    EXPECT_FALSE(runner.IsBusy());
    ASSERT_GT(child, 0);
    EXPECT_FALSE(ProcessExists(child));
    EXPECT_EQ(OpenDescriptors(), descriptors);
}
