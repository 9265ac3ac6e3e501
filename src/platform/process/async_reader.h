#pragma once
// A child whose output is read line by line as it comes, from the event loop: nothing
// waits for it, so the caller's window and other commands carry on meanwhile.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <sys/types.h>

class QSocketNotifier;

namespace quorvane {

class AsyncReader : public QObject {
    Q_OBJECT
public:
    struct Options {
        QStringList argv;  // argv[0]: a path, or a name found on the child's PATH
        QStringList addedEnvironment;  // "NAME=value"
        QString pathPrefix;  // first on the child's PATH
        bool ownProcessGroup = true;
    };

    explicit AsyncReader(QObject* parent = nullptr);
    // Stops a running child (TERM to its group, then KILL): nothing is left running.
    ~AsyncReader() override;

    // False with LastError() set when it could not start, or while a child still runs.
    bool Start(const Options& options);
    QString LastError() const;
    // TERM, a short grace, then KILL; Finished(…, true) follows.
    void Stop();
    // From Start until Finished.
    bool IsRunning() const;

signals:
    // One complete line without its line end; a last line without one too, once the output ends.
    void LineRead(const QString& line);
    // The exit code, or 128 + the signal that ended the child; stopped when Stop ended it.
    void Finished(int exitCode, bool stopped);

private:
    void ReadAvailable();
    // False when a listener destroyed us.
    bool EmitLines(bool atEnd);
    void OutputEnded();
    void Exited(int exitCode);

    std::unique_ptr<QSocketNotifier> notifier_;
    int readFd_ = -1;
    pid_t pid_ = -1;
    bool ownGroup_ = true;
    bool stopped_ = false;
    bool killSent_ = false;
    QByteArray pending_;
    QTimer killTimer_;
    QString lastError_;
};

}  // namespace quorvane
