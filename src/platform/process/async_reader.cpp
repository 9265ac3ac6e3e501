#include "platform/process/async_reader.h"

#include "platform/event_boundary.h"
#include "platform/process/child_reaper.h"
#include "platform/process/spawn.h"

#include <QFile>
#include <QPointer>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace quorvane {

namespace {

// From SIGTERM to SIGKILL, and from SIGKILL to giving up on a pipe still held open.
constexpr std::chrono::milliseconds kStopGrace{300};
// A destructor cannot wait in the event loop, so it waits less.
constexpr std::chrono::milliseconds kDestroyGrace{200};
// Read per wake at most, so that a flood of output leaves the window its turn.
constexpr qsizetype kReadPerWake = 64 * 1024;

std::string Local(const QString& text)
{
    return QFile::encodeName(text).toStdString();
}

std::vector<std::string> LocalAll(const QStringList& texts)
{
    std::vector<std::string> out;
    for (const QString& text : texts)
        out.push_back(Local(text));
    return out;
}

}  // namespace

AsyncReader::AsyncReader(QObject* parent) : QObject(parent)
{
    killTimer_.setSingleShot(true);
    connect(&killTimer_, &QTimer::timeout, this, [this] {
        AtEventBoundary([this] {
            if (pid_ <= 0)
                return;
            if (!killSent_) {
                SignalChild(pid_, ownGroup_, SIGKILL);
                killSent_ = true;
                killTimer_.start(kStopGrace);
            } else if (readFd_ >= 0) {
                // Something outside the group still holds the pipe: stop waiting for it.
                OutputEnded();
            }
        });
    });
}

AsyncReader::~AsyncReader()
{
    notifier_.reset();
    if (pid_ > 0)
        EndChild(pid_, ownGroup_, kDestroyGrace);
    CloseFd(readFd_);
}

bool AsyncReader::Start(const Options& options)
{
    if (IsRunning()) {
        lastError_ = QStringLiteral("a program is still running");
        return false;
    }
    if (options.argv.isEmpty() || options.argv.front().isEmpty()) {
        lastError_ = QStringLiteral("no program to run");
        return false;
    }
    SpawnRequest request;
    request.argv = LocalAll(options.argv);
    request.addedEnvironment = LocalAll(options.addedEnvironment);
    request.pathPrefix = Local(options.pathPrefix);
    request.ownProcessGroup = options.ownProcessGroup;
    pid_t pid = -1;
    int readFd = -1;
    bool pipeFailed = false;
    if (const int error = SpawnWithOutputPipe(std::move(request), pid, readFd, pipeFailed)) {
        const QString why = QString::fromLocal8Bit(std::strerror(error));
        lastError_ = pipeFailed ? QStringLiteral("cannot create a pipe: %1").arg(why)
                                : QStringLiteral("cannot run %1: %2").arg(options.argv.front(), why);
        return false;
    }
    lastError_.clear();
    pid_ = pid;
    readFd_ = readFd;
    ownGroup_ = options.ownProcessGroup;
    stopped_ = false;
    killSent_ = false;
    pending_.clear();
    notifier_ = std::make_unique<QSocketNotifier>(readFd_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this,
            [this] { AtEventBoundary([this] { ReadAvailable(); }); });
    return true;
}

QString AsyncReader::LastError() const
{
    return lastError_;
}

void AsyncReader::Stop()
{
    if (pid_ <= 0 || stopped_)
        return;
    stopped_ = true;
    SignalChild(pid_, ownGroup_, SIGTERM);
    killTimer_.start(kStopGrace);
}

bool AsyncReader::IsRunning() const
{
    return pid_ > 0;
}

void AsyncReader::ReadAvailable()
{
    // Off until this wake is handled: a listener's menu or dialog runs an event loop of its own,
    // which would otherwise wake for the same bytes again and again, or read ahead of us.
    notifier_->setEnabled(false);
    bool atEnd = false;
    char buffer[4096];
    for (qsizetype total = 0; total < kReadPerWake;) {
        const ssize_t n = ::read(readFd_, buffer, sizeof buffer);
        if (n > 0) {
            pending_.append(buffer, n);
            total += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            // Every write end closed, or a failed read, which ends the output as well.
            atEnd = n == 0 || errno != EAGAIN;
            break;
        }
    }
    if (!EmitLines(atEnd) || readFd_ < 0)
        return;  // destroyed, or a listener's own event loop saw the stop give up on the pipe
    if (atEnd)
        OutputEnded();
    else if (notifier_)
        notifier_->setEnabled(true);
}

bool AsyncReader::EmitLines(bool atEnd)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype end; (end = pending_.indexOf('\n', start)) >= 0; start = end + 1)
        lines.append(pending_.mid(start, end - start));
    pending_.remove(0, start);
    if (atEnd && !pending_.isEmpty()) {
        lines.append(pending_);
        pending_.clear();
    }
    const QPointer<AsyncReader> self(this);
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        AtEventBoundary([&] { emit LineRead(QString::fromUtf8(line)); });
        if (!self)
            return false;
    }
    return true;
}

void AsyncReader::OutputEnded()
{
    notifier_.reset();
    CloseFd(readFd_);
    if (const std::optional<int> code = TryWait(pid_))
        Exited(*code);
    else
        ReapLater(pid_, this, [this](int exitCode) { Exited(exitCode); });
}

void AsyncReader::Exited(int exitCode)
{
    pid_ = -1;
    killTimer_.stop();
    AtEventBoundary([&] { emit Finished(exitCode, stopped_); });
}

}  // namespace quorvane
