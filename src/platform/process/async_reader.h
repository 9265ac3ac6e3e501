#pragma once
// Stand-in until the spawn core's asynchronous reader lands: the same API on QProcess.

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace quorvane {

class AsyncReader : public QObject {
    Q_OBJECT
public:
    struct Options {
        QStringList argv;
        QStringList addedEnvironment;
        QString pathPrefix;
        bool ownProcessGroup = true;
    };

    explicit AsyncReader(QObject* parent = nullptr);
    ~AsyncReader() override;

    bool Start(const Options& options);
    QString LastError() const { return lastError_; }
    void Stop();
    bool IsRunning() const;

signals:
    void LineRead(const QString& line);
    void Finished(int exitCode, bool stopped);

private:
    QProcess* process_ = nullptr;
    QString lastError_;
    bool stopping_ = false;
};

}  // namespace quorvane
