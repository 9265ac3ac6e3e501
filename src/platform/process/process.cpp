/*
 * Runs one interpreter command with its output on a pipe: CreatePipe must come first, Start
 * consumes the write end, then the caller reads until the output ends and calls Finish, or calls
 * Terminate to end the child early.
 */
#include "platform/process/process.h"

#include "platform/process/child_reaper.h"
#include "platform/process/spawn.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <string>
#include <unistd.h>

namespace quorvane {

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
    OutputPipe pipe;
    if (const int error = OpenOutputPipe(pipe))
        return error;
    readFd_ = pipe.readFd;
    writeFd_ = pipe.writeFd;
    return 0;
}

int CommandProcess::Start(const QString& interpreter, const QString& commandText, const QString& toolsDirectory)
{
    // No write end means CreatePipe was never called or an earlier Start already closed it.
    if (writeFd_ < 0)
        return EBADF;

    std::string program = QFile::encodeName(interpreter).toStdString();
    // A bare name is where it always was for this runner: the working directory, not PATH.
    if (program.find('/') == std::string::npos)
        program = "./" + program;
    SpawnRequest request;
    // The command text is passed as UTF-8, while the interpreter and tools path use the local file
    // name encoding.
    request.argv = {program, "-c", commandText.toUtf8().toStdString()};
    request.pathPrefix = QFile::encodeName(toolsDirectory).toStdString();
    request.ownProcessGroup = true;
    request.outputFd = writeFd_;
    const int error = Spawn(request, pid_);
    CloseFd(writeFd_);
    // Resetting pid_ keeps the destructor from trying to end a child that never started.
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
    SignalChild(pid_, true, sig);
}

void CommandProcess::Finish()
{
    if (pid_ > 0) {
        if (!TryWait(pid_))
            ReapLater(pid_);
        // Cleared either way, so the destructor leaves alone a child already handed to ReapLater.
        pid_ = -1;
    }
    CloseReadEnd();
}

void CommandProcess::Terminate(std::chrono::milliseconds grace)
{
    EndChild(pid_, true, grace);
    pid_ = -1;
    CloseReadEnd();
}

void CommandProcess::CloseReadEnd()
{
    CloseFd(readFd_);
}

}  // namespace quorvane
