#pragma once
// ReadOutput runs one console command through the command interpreter and hands its
// output to the host block by block, as events raised from inside ProcessCommand.
//
// It has no run-time appearance, so it is a plain QObject: a hidden widget would only
// bring geometry, focus and painting that nobody sees.

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

namespace quorvane {

class ReadOutput : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString SetCommand READ SetCommand WRITE SetCommand STORED false)

public:
    explicit ReadOutput(QObject* parent = nullptr);
    // During a run: ends the child's process group and collects the child; no event is raised.
    ~ReadOutput() override;

    QString SetCommand() const { return commandText_; }
    void SetCommand(const QString& text) { commandText_ = text; }

    // Runs the command text and returns after Complete, or after an Error.
    void ProcessCommand();

    // Ends the running command's process group (SIGTERM, SIGKILL after a short grace);
    // the run then ends with its usual last GotChunk and Complete. Does nothing when idle.
    void Stop();

    bool IsBusy() const { return busy_; }

    // Put first on the child's PATH so that our console tools are found before the system's.
    QString ToolsDirectory() const { return toolsDirectory_; }
    void SetToolsDirectory(const QString& directory) { toolsDirectory_ = directory; }

    // Blocks are at most this many bytes of output.
    static constexpr int ReadSize = 256;

signals:
    // Declaration order is the events' numbering for a host: Error, GotChunk, Complete, Starting.
    // A handler may change the arguments; for Error the change has no effect.
    void Error(QString& Error, qint32& LastDLLError);
    void GotChunk(QString& sChunk, bool& LastChunk);
    void Complete();
    void Starting();

private:
    struct Run;

    void RunCommand(const QString& text);
    bool ReadUntilEnd(const QPointer<ReadOutput>& self);
    void RaiseError(const QString& text, int code);

    QString commandText_;
    bool busy_ = false;
    QString toolsDirectory_;
    std::unique_ptr<Run> run_;
};

}  // namespace quorvane
