// The reader on real children started through /bin/sh.
#include "platform/process/async_reader.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <memory>

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// Runs the script through /bin/sh -c, so tests can use redirection, traps and background jobs.
AsyncReader::Options Shell(const QString& script)
{
    AsyncReader::Options options;
    options.argv = {QStringLiteral("/bin/sh"), QStringLiteral("-c"), script};
    return options;
}

// Counts the entries in /proc/self/fd; comparing the counts before and after a test shows whether
// the reader leaked a descriptor.
int OpenDescriptors()
{
    return static_cast<int>(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

// A pid that has gone, or is a zombie waiting for its parent: either way it runs no more.
bool Gone(qint64 pid)
{
    // A process whose stat file cannot be opened no longer exists.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = stat.readAll();
    // The state letter follows the last closing parenthesis and a space. The search runs from the
    // end because the command name inside the parentheses may itself hold parentheses or spaces.
    const qsizetype close = text.lastIndexOf(')');
    return close < 0 || text.mid(close + 2, 1) == "Z";
}

// Records lines and the end of one run.
struct Recorder {
    explicit Recorder(AsyncReader& reader)
    {
        // The reader is the context of both connections, so they are dropped when the reader is
        // destroyed, even if the Recorder outlives it.
        QObject::connect(&reader, &AsyncReader::LineRead, &reader, [this](const QString& line) { lines << line; });
        QObject::connect(&reader, &AsyncReader::Finished, &reader, [this](int code, bool stopped) {
            exitCode = code;
            wasStopped = stopped;
            ++finished;
        });
    }
    QStringList lines;
    int exitCode = -1;
    bool wasStopped = false;
    // Counts Finished signals, so a test can wait for the n-th run of the same reader.
    int finished = 0;
};

}  // namespace

TEST(AsyncReader, JoinsPiecesIntoLinesAndKeepsALastLineWithoutEnd)
{
    const int before = OpenDescriptors();
    {
        AsyncReader reader;
        Recorder seen(reader);
        // The output arrives in pieces that split lines. CR LF ends a line just as LF does, the
        // empty line before gamma is kept, and the final gamma without a newline is still
        // delivered.
        ASSERT_TRUE(reader.Start(Shell(QStringLiteral(
            "printf 'al'; sleep 0.05; printf 'pha\\nbe'; sleep 0.05; printf 'ta\\r\\n\\ngam'; sleep 0.05; "
            "printf 'ma'; exit 3"))))
            << reader.LastError().toStdString();
        // Start returns while the child runs; the lines and the end arrive later through the event
        // loop.
        EXPECT_TRUE(reader.IsRunning());
        ASSERT_TRUE(QTest::qWaitFor([&] { return seen.finished == 1; }, 10000));
        EXPECT_EQ(seen.lines, (QStringList{"alpha", "beta", "", "gamma"}));
        EXPECT_EQ(seen.exitCode, 3);
        EXPECT_FALSE(seen.wasStopped);
        EXPECT_FALSE(reader.IsRunning());

        // The same reader runs the next child; standard error comes on the same lines.
        ASSERT_TRUE(reader.Start(Shell(QStringLiteral("echo out; echo err >&2"))));
        ASSERT_TRUE(QTest::qWaitFor([&] { return seen.finished == 2; }, 10000));
        // The first run gave four lines, so this run's lines start at index 4.
        EXPECT_EQ(seen.lines.mid(4), (QStringList{"out", "err"}));
        EXPECT_EQ(seen.exitCode, 0);

        // Output that ends well before the child does: the end waits for the exit code.
        ASSERT_TRUE(reader.Start(Shell(QStringLiteral("echo last; exec >&- 2>&-; sleep 0.3; exit 5"))));
        ASSERT_TRUE(QTest::qWaitFor([&] { return seen.finished == 3; }, 10000));
        EXPECT_EQ(seen.lines.mid(6), QStringList{"last"});
        EXPECT_EQ(seen.exitCode, 5);
    }
    // Once the reader is destroyed, every descriptor it opened for the three children is closed.
    EXPECT_EQ(OpenDescriptors(), before);
}

TEST(AsyncReader, GivesTheChildItsEnvironmentAndPath)
{
    QTemporaryDir tools;
    ASSERT_TRUE(tools.isValid());
    QFile tool(tools.filePath(QStringLiteral("greet")));
    ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
    tool.write("#!/bin/sh\necho \"hello $GREETING\"\n");
    tool.close();
    // Owner-only execute permission is enough for this process to run the script.
    tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    AsyncReader reader;
    Recorder seen(reader);
    AsyncReader::Options options;
    // The bare name is searched on the child's PATH, with the prefix directory in front.
    options.argv = {QStringLiteral("greet")};  // found through the prefix alone
    options.addedEnvironment = {QStringLiteral("GREETING=world")};
    options.pathPrefix = tools.path();
    ASSERT_TRUE(reader.Start(options)) << reader.LastError().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.finished == 1; }, 10000));
    EXPECT_EQ(seen.lines, QStringList{"hello world"});
}

TEST(AsyncReader, StopEndsAChildThatIgnoresTerm)
{
    AsyncReader reader;
    Recorder seen(reader);
    // trap '' TERM makes the shell ignore SIGTERM, so Stop cannot end it with TERM alone; the
    // ready line shows that the trap is in place.
    ASSERT_TRUE(reader.Start(Shell(QStringLiteral("trap '' TERM; echo ready; while :; do sleep 0.02; done"))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.lines == QStringList{"ready"}; }, 10000));
    reader.Stop();
    EXPECT_TRUE(reader.IsRunning());  // the end comes later, from the event loop
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.finished == 1; }, 10000));
    // The child was killed by SIGKILL, so its exit code is 128 plus that signal's number, and
    // wasStopped tells a stop apart from a child that ended on its own.
    EXPECT_EQ(seen.exitCode, 128 + SIGKILL);
    EXPECT_TRUE(seen.wasStopped);
    EXPECT_FALSE(reader.IsRunning());
}

TEST(AsyncReader, DestroyedWhileRunningLeavesNothingRunning)
{
    const int before = OpenDescriptors();
    auto reader = std::make_unique<AsyncReader>();
    Recorder seen(*reader);
    // The shell and a grandchild of the same group, both deaf to TERM.
    ASSERT_TRUE(reader->Start(Shell(QStringLiteral("trap '' TERM; sleep 60 & echo $$ $!; wait"))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.lines.size() == 1; }, 10000));
    const QStringList pids = seen.lines.front().split(' ');
    ASSERT_EQ(pids.size(), 2);
    // Destroying the reader must end both processes, although both ignore SIGTERM.
    reader.reset();
    // Signal 0 only checks whether the process exists; -1 means the shell was both killed and
    // reaped, leaving no zombie.
    EXPECT_EQ(::kill(static_cast<pid_t>(pids[0].toLongLong()), 0), -1);  // ended and collected
    // The sleep's parent was the shell, so once the shell dies another process reaps the sleep,
    // possibly later; Gone also accepts a zombie.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Gone(pids[1].toLongLong()); }, 10000));
    EXPECT_EQ(OpenDescriptors(), before);
    // Destroying the reader ends the run without emitting Finished.
    EXPECT_EQ(seen.finished, 0);
}

TEST(AsyncReader, AProgramThatCannotStartGivesLastError)
{
    const struct {
        const char* program;
        const char* error;
    } cases[] = {
        {"/nonexistent/quorvane-tool", "cannot run /nonexistent/quorvane-tool: No such file or directory"},
        {"quorvane-no-such-tool", "cannot run quorvane-no-such-tool: No such file or directory"},
        {"/tmp", "cannot run /tmp: Permission denied"},
        {"", "no program to run"},
    };
    const int before = OpenDescriptors();
    for (const auto& c : cases) {
        AsyncReader reader;
        AsyncReader::Options options;
        options.argv = {QString::fromUtf8(c.program)};
        EXPECT_FALSE(reader.Start(options)) << c.program;
        EXPECT_EQ(reader.LastError().toStdString(), c.error);
        EXPECT_FALSE(reader.IsRunning());
    }
    // Failed starts leave no descriptors open.
    EXPECT_EQ(OpenDescriptors(), before);

    AsyncReader busy;
    ASSERT_TRUE(busy.Start(Shell(QStringLiteral("sleep 60"))));
    // A reader runs one child at a time, so a second Start fails while sleep 60 is still running.
    EXPECT_FALSE(busy.Start(Shell(QStringLiteral("true"))));
    EXPECT_EQ(busy.LastError().toStdString(), "a program is still running");
}

TEST(AsyncReader, AListenersOwnEventLoopNeitherSpinsNorReadsAhead)
{
    AsyncReader reader;
    QStringList order;
    int wakesInside = -1;
    // The first line opens an event loop of its own, as a menu or dialog would, while more output waits.
    QObject::connect(&reader, &AsyncReader::LineRead, &reader, [&](const QString& line) {
        order << line;
        if (line != "first")
            return;
        int wakes = 0;
        QEventLoop nested;
        // aboutToBlock fires each time the dispatcher is about to sleep, so counting it measures
        // how often the nested loop wakes.
        const auto counting = QObject::connect(QAbstractEventDispatcher::instance(),
                                               &QAbstractEventDispatcher::aboutToBlock, [&] { ++wakes; });
        QTimer::singleShot(300, &nested, &QEventLoop::quit);
        nested.exec();
        QObject::disconnect(counting);
        wakesInside = wakes;
        order << "closed";
    });
    bool finished = false;
    QObject::connect(&reader, &AsyncReader::Finished, &reader, [&] { finished = true; });
    ASSERT_TRUE(reader.Start(Shell(QStringLiteral("echo first; echo second; sleep 0.05; echo third"))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 10000));
    // closed comes before second: the reader delivers no further line while a listener for the
    // previous line is still running, even though the event loop keeps turning.
    EXPECT_EQ(order, (QStringList{"first", "closed", "second", "third"}));
    // Waiting output would wake a loop that does not read it thousands of times in 300 ms.
    EXPECT_LT(wakesInside, 50);
}

TEST(AsyncReader, AListenerMayDestroyTheReader)
{
    auto* reader = new AsyncReader;
    QPointer<AsyncReader> watch(reader);
    // The listener deletes the reader from inside the reader's own LineRead signal, while two is
    // still pending and the child keeps sleeping.
    QObject::connect(reader, &AsyncReader::LineRead, reader, [reader](const QString&) { delete reader; });
    ASSERT_TRUE(reader->Start(Shell(QStringLiteral("echo one; echo two; sleep 60"))));
    // The QPointer turns null once the delete has happened.
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.isNull(); }, 10000));
}
