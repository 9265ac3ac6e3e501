#include "platform/process/async_reader.h"

#include <QProcessEnvironment>

#include <signal.h>
#include <unistd.h>

namespace quorvane {

AsyncReader::AsyncReader(QObject* parent) : QObject(parent) {}

AsyncReader::~AsyncReader()
{
    Stop();
}

bool AsyncReader::Start(const Options& options)
{
    Stop();
    process_ = new QProcess(this);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!options.pathPrefix.isEmpty())
        env.insert(QStringLiteral("PATH"), options.pathPrefix + u':' + env.value(QStringLiteral("PATH")));
    for (const QString& pair : options.addedEnvironment)
        env.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    process_->setProcessEnvironment(env);
    process_->setChildProcessModifier([] { setsid(); });
    QProcess* p = process_;
    connect(p, &QProcess::readyReadStandardOutput, this, [this, p] {
        while (p == process_ && p->canReadLine())
            emit LineRead(QString::fromUtf8(p->readLine()).chopped(1));
    });
    connect(p, &QProcess::finished, this, [this, p](int code) {
        if (p != process_)
            return;
        const bool stopped = stopping_;
        process_ = nullptr;
        p->deleteLater();
        emit Finished(code, stopped);
    });
    process_->start(options.argv.value(0), options.argv.mid(1));
    if (!process_->waitForStarted()) {
        lastError_ = process_->errorString();
        delete std::exchange(process_, nullptr);
        return false;
    }
    return true;
}

void AsyncReader::Stop()
{
    if (!process_)
        return;
    stopping_ = true;
    ::kill(-static_cast<pid_t>(process_->processId()), SIGKILL);
    QProcess* p = process_;
    p->waitForFinished(2000);
    stopping_ = false;
    process_ = nullptr;
    p->deleteLater();
}

bool AsyncReader::IsRunning() const
{
    return process_ != nullptr;
}

}  // namespace quorvane
