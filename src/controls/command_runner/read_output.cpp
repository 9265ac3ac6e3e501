#include "controls/command_runner/read_output.h"

#include "controls/command_runner/utf8_chunks.h"
#include "platform/event_boundary.h"
#include "platform/process/process.h"
#include "platform/process/tools_directory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>

namespace quorvane {

namespace {

// From SIGTERM to SIGKILL, and from SIGKILL to giving up on a pipe still held open.
constexpr int StopGraceMs = 300;

// The yield cadence is a recorded decision (DESIGN.md, "the runner yields"): before the first
// read, at every wait for the pipe, and at least this often while output streams without
// pause; yielding before every small read would cost more than the read itself.
constexpr qint64 YieldIntervalMs = 10;

}  // namespace

struct ReadOutput::Run {
    enum class Stopping { No, Terminated, Killed, GivenUp };

    // Declared first so that it goes last: the notifier must not outlive the descriptor.
    CommandProcess process;
    std::unique_ptr<QSocketNotifier> notifier;
    QTimer grace;
    Utf8Chunks decoder;
    Stopping stopping = Stopping::No;
};

ReadOutput::ReadOutput(QObject* parent) : QObject(parent), toolsDirectory_(DefaultToolsDirectory())
{}

ReadOutput::~ReadOutput() = default;

void ReadOutput::ProcessCommand()
{
    // Empty is refused first, even while a run is going on.
    if (commandText_.isEmpty()) {
        RaiseError(QStringLiteral("Invalid Command."), 1200);
        return;
    }
    if (busy_) {
        RaiseError(QStringLiteral("Currently processing a command!"), 1201);
        return;
    }
    RunCommand(commandText_);
}

void ReadOutput::Stop()
{
    if (!run_ || run_->stopping != Run::Stopping::No)
        return;
    run_->stopping = Run::Stopping::Terminated;
    run_->process.SignalGroup(SIGTERM);
    run_->grace.start(StopGraceMs);
}

void ReadOutput::RaiseError(const QString& text, int code)
{
    QString message = text;
    qint32 lastError = code;
    emit Error(message, lastError);
}

// The command text goes to the interpreter as one argument of its own, which is what the
// pair of double quotes around it achieves on a command line; so no quotes are added.
void ReadOutput::RunCommand(const QString& text)
{
    busy_ = true;
    run_ = std::make_unique<Run>();
    if (const int error = run_->process.CreatePipe()) {
        busy_ = false;
        run_.reset();
        RaiseError(QStringLiteral("CreatePipe failed."), error);
        return;
    }
    if (const int error = run_->process.Start(CommandInterpreter(), text, toolsDirectory_)) {
        busy_ = false;
        run_.reset();
        RaiseError(QStringLiteral("CreateProcess failed."), error);
        return;
    }
    run_->notifier = std::make_unique<QSocketNotifier>(run_->process.ReadFd(), QSocketNotifier::Read);
    // Enabled only around the wait in the read loop, and off at its first wake: a menu or
    // dialog that the person opens during the wait runs its own event loop, which would
    // otherwise be woken again and again by output that nobody reads until it closes.
    run_->notifier->setEnabled(false);
    connect(run_->notifier.get(), &QSocketNotifier::activated, run_->notifier.get(),
            [n = run_->notifier.get()] { n->setEnabled(false); });
    run_->grace.setSingleShot(true);
    connect(&run_->grace, &QTimer::timeout, &run_->grace, [r = run_.get()] {
        AtEventBoundary([r] {
            if (r->stopping == Run::Stopping::Terminated) {
                r->process.SignalGroup(SIGKILL);
                r->stopping = Run::Stopping::Killed;
                r->grace.start(StopGraceMs);
            } else {
                // Something outside the group still holds the pipe: stop waiting for it.
                r->stopping = Run::Stopping::GivenUp;
            }
        });
    });

    // A handler may delete us from inside any event or yield.
    const QPointer<ReadOutput> self(this);
    try {
        emit Starting();
        if (!self || !ReadUntilEnd(self))
            return;

        QString rest = run_->decoder.Flush();
        // The child may live on after its output: it is collected later, not ended.
        run_->notifier.reset();
        run_->process.Finish();
        run_.reset();

        bool last = false;
        if (!rest.isEmpty()) {
            emit GotChunk(rest, last);
            if (!self)
                return;
        }
        QString empty;
        last = true;
        emit GotChunk(empty, last);
        if (!self)
            return;
        emit Complete();
        if (!self)
            return;
        busy_ = false;
    } catch (...) {
        // A handler failed: end the command and leave the control idle for the caller.
        if (self) {
            run_.reset();
            busy_ = false;
        }
        throw;
    }
}

// False when the control was destroyed meanwhile.
bool ReadOutput::ReadUntilEnd(const QPointer<ReadOutput>& self)
{
    char buffer[ReadSize];
    QCoreApplication::processEvents();
    if (!self)
        return false;
    QElapsedTimer sinceYield;
    sinceYield.start();
    for (;;) {
        if (run_->stopping == Run::Stopping::GivenUp)
            return true;
        const ptrdiff_t n = run_->process.Read(buffer, sizeof buffer);
        if (n > 0) {
            QString chunk = run_->decoder.Decode(buffer, static_cast<size_t>(n));
            if (!chunk.isEmpty()) {
                bool last = false;
                emit GotChunk(chunk, last);
                if (!self)
                    return false;
            }
            if (sinceYield.hasExpired(YieldIntervalMs)) {
                QCoreApplication::processEvents();
                if (!self)
                    return false;
                sinceYield.start();
            }
            continue;
        }
        if (n == 0)
            return true;  // every copy of the write end is closed
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN)
            return true;  // a failed read ends the output as the end of the pipe does
        // Nothing to read: sleep in the event loop until the pipe or the window has news.
        run_->notifier->setEnabled(true);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!self)
            return false;
        run_->notifier->setEnabled(false);
        sinceYield.start();
    }
}

}  // namespace quorvane
