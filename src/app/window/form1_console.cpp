// The console tool pages at work: the button handlers, the runner's events,
// Esc and closing during a run.
#include "app/console/command_text.h"
#include "app/console/line_ends.h"
#include "app/output_box/output_box.h"
#include "app/window/form1.h"
#include "controls/command_runner/read_output.h"
#include "platform/event_boundary.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPointer>

#include <utility>

namespace quorvane {

void Form1::ConnectRunner()
{
    ReadOutput* runner = c_.ReadOutput1;
    // Direct connections: the runner raises these from inside ProcessCommand.
    connect(runner, &ReadOutput::Starting, this, [this] { AtEventBoundary([this] { OnStarting(); }); });
    connect(runner, &ReadOutput::GotChunk, this,
            [this](QString& chunk, bool& last) { AtEventBoundary([&] { OnGotChunk(chunk, last); }); });
    connect(runner, &ReadOutput::Complete, this, [this] { AtEventBoundary([this] { OnComplete(); }); });
    connect(runner, &ReadOutput::Error, this,
            [this](QString& text, qint32&) { AtEventBoundary([&] { OnError(text); }); });
}

void Form1::RunTool(ConsoleTool tool, OutputBox* box, const QString& typed)
{
    box->Clear();
    ReadOutput* runner = c_.ReadOutput1;
    runner->SetCommand(CommandText(tool, typed));
    // A refusal or failure of this run is told in this page's box; a run
    // refused during another restores the running one's box afterwards.
    OutputBox* previous = std::exchange(errorBox_, box);
    const std::optional<ConsoleTool> previousTool = std::exchange(runTool_, tool);
    std::optional<Run> previousRun = std::exchange(run_, Run{tool, typed, QDateTime::currentDateTime()});
    const QPointer<Form1> self = this;
    runner->ProcessCommand();
    if (self) {
        errorBox_ = previous;
        runTool_ = previousTool;
        run_ = std::move(previousRun);
    }
}

void Form1::DetectIpSettingsClick()
{
    RunTool(ConsoleTool::IpConfiguration, c_.Text5, QString());
}

void Form1::TraceClick()
{
    RunTool(ConsoleTool::Trace, c_.Text7, c_.Text6->text());
}

void Form1::PingClick()
{
    RunTool(ConsoleTool::Ping, c_.txtOutput, c_.txtCommand->text());
}

void Form1::OnStarting()
{
    c_.txtOutput->Clear();
    c_.Text7->Clear();
    if (runTool_ == ConsoleTool::Trace)
        ClearRoute();
}

void Form1::OnGotChunk(const QString& chunk, bool lastChunk)
{
    const QString converted = ConvertLineEnds(chunk);
    for (OutputBox* box : {c_.txtOutput, c_.Text5, c_.Text7}) {
        box->Append(converted);
        if (run_)
            boxRuns_.insert_or_assign(box, *run_);
        if (lastChunk)
            box->Flush();
    }
}

void Form1::OnError(const QString& text)
{
    if (errorBox_) {
        errorBox_->Append(text + QStringLiteral("\r\n"));
        if (run_)
            boxRuns_.insert_or_assign(errorBox_, *run_);
        errorBox_->Flush();
    }
}

void Form1::StopOnEscape()
{
    if (frontPage_ == Page::Trace || frontPage_ == Page::Ping)
        c_.ReadOutput1->Stop();
}

void Form1::closeEvent(QCloseEvent* event)
{
    // The run ends and its ProcessCommand returns; the window closes as usual.
    c_.ReadOutput1->Stop();
    QWidget::closeEvent(event);
}

void Form1::OnComplete()
{
    if (runTool_ == ConsoleTool::Trace)
        KeepTracedRoute();
}

}  // namespace quorvane
