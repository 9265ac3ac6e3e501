#include "app/route_watch_window/route_watch_window.h"

#include "app/route_watch_window/route_watch_csv.h"
#include "app/route_watch_window/route_watch_json.h"
#include "app/route_watch_window/route_watch_model.h"
#include "platform/event_boundary.h"
#include "platform/process/async_reader.h"
#include "route_watch/probe_line.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace quorvane {
namespace {

// The size a person last gave the window, for the next one in this session.
QSize& SessionSize()
{
    static QSize size(900, 360);
    return size;
}

// Until a person sizes a watch window, the windows widen to show every column whole.
bool& PersonSized()
{
    static bool sized = false;
    return sized;
}

QString& SessionFolder()
{
    static QString folder;
    return folder;
}

// The tool's last messages shown; a tool gone wrong could write without end.
constexpr qsizetype kToolLinesShown = 8;

// Whole milliseconds from low to high in the environment variable `name`, else `fallback`.
int MillisecondsFrom(const char* name, int low, int high, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariable(name).toInt(&ok);
    return ok && value >= low && value <= high ? value : fallback;
}

}  // namespace

std::optional<QString> WatchableHost(const QString& typed)
{
    const QString host = typed.trimmed();
    if (host.isEmpty() || host.startsWith(u'-') || host.startsWith(u'/')
        || std::any_of(host.begin(), host.end(), [](QChar c) { return c.isSpace(); }))
        return std::nullopt;
    return host;
}

void ReadWatchTiming(RouteWatchSettings& settings)
{
    settings.intervalMs = MillisecondsFrom("QUORVANE_WATCH_INTERVAL_MS", 10, 3600000, settings.intervalMs);
    settings.timeoutMs = MillisecondsFrom("QUORVANE_WATCH_TIMEOUT_MS", 1, 60000, settings.timeoutMs);
}

RouteWatchWindow::RouteWatchWindow(RouteWatchSettings settings, QWidget* parent)
    : QWidget(parent, Qt::Window), settings_(std::move(settings)),
      model_(new RouteWatchModel(settings_.databasePath, this)), reader_(new AsyncReader(this)),
      refresh_(new QTimer(this)), table_(new QTableView(this)), status_(new QLabel(this)),
      pause_(new QPushButton(tr("&Pause"), this)), resume_(new QPushButton(tr("&Resume"), this)),
      reset_(new QPushButton(tr("R&eset"), this)), saveAs_(new QPushButton(tr("&Save As…"), this))
{
    setWindowTitle(tr("Route to %1").arg(settings_.host));
    table_->setModel(model_);
    table_->setAccessibleName(tr("Hops on the route to %1").arg(settings_.host));
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every heading and figure whole (a route has thirty rows at most, so sizing them to their
    // contents on each update costs nothing worth saving); no handle to drag a column narrower.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status_->setWordWrap(true);
    status_->setTextFormat(Qt::PlainText);  // the tool's words, never markup

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {pause_, resume_, reset_, saveAs_})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);
    asked_ = SessionSize();
    resize(asked_);

    connect(pause_, &QPushButton::clicked, this, [this] { AtEventBoundary([this] { Pause(); }); });
    connect(resume_, &QPushButton::clicked, this, [this] { AtEventBoundary([this] { Resume(); }); });
    connect(reset_, &QPushButton::clicked, this, [this] { AtEventBoundary([this] { Reset(); }); });
    connect(saveAs_, &QPushButton::clicked, this, [this] { AtEventBoundary([this] { SaveAsClick(); }); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { AtEventBoundary([this] { Pause(); }); });
    connect(reader_, &AsyncReader::LineRead, this,
            [this](const QString& line) { AtEventBoundary([&] { OnLine(line); }); });
    connect(reader_, &AsyncReader::Finished, this,
            [this](int exitCode, bool stopped) { AtEventBoundary([&] { OnFinished(exitCode, stopped); }); });
    connect(refresh_, &QTimer::timeout, this, [this] { AtEventBoundary([this] { Refresh(); }); });
    refresh_->setInterval(1000);
    Resume();
}

// The reader, going with the window, ends a probe that still runs.
RouteWatchWindow::~RouteWatchWindow() = default;

bool RouteWatchWindow::IsProbing() const
{
    return probing_;
}

QString RouteWatchWindow::Status() const
{
    return status_->text();
}

void RouteWatchWindow::Resume()
{
    if (probing_)
        return;
    probing_ = true;
    problem_.clear();
    // A probe still stopping: the new one starts once it has gone.
    if (!reader_->IsRunning())
        StartProbe();
    refresh_->start();
    ShowState();
}

void RouteWatchWindow::StartProbe()
{
    AsyncReader::Options options;
    const QString probe = settings_.toolsDirectory.isEmpty()
        ? QStringLiteral("probe")
        : QDir(settings_.toolsDirectory).filePath(QStringLiteral("probe"));
    options.argv = {probe,
                    QStringLiteral("-i"),
                    QString::number(settings_.intervalMs),
                    QStringLiteral("-w"),
                    QString::number(settings_.timeoutMs),
                    settings_.host};
    options.pathPrefix = settings_.toolsDirectory;
    toolSaid_.clear();
    if (!reader_->Start(options))
        Fail(tr("The probe did not start: %1").arg(reader_->LastError()));
}

void RouteWatchWindow::Fail(const QString& problem)
{
    problem_ = problem;
    probing_ = false;
    reader_->Stop();
    Refresh();
    ShowState();
}

void RouteWatchWindow::Pause()
{
    probing_ = false;
    reader_->Stop();
    Refresh();
    ShowState();
}

void RouteWatchWindow::Reset()
{
    model_->Reset();
    emit Refreshed();
}

void RouteWatchWindow::OnLine(const QString& line)
{
    // What a stopped probe still writes is not wanted: the figures stay as they were paused.
    if (!probing_)
        return;
    const std::string text = line.toStdString();
    if (const std::optional<uint64_t> version = ProbeLineVersion(text); version && *version != kProbeLineVersion) {
        Fail(tr("The probe writes lines of version %1; this window reads version %2.")
                 .arg(*version)
                 .arg(kProbeLineVersion));
        return;
    }
    const std::optional<ProbeEvent> event = ParseProbeLine(text);
    if (!event) {
        // The tool's stderr shares the pipe: what it says there (why it cannot probe, say) is for
        // the person watching, and no reason to stop.
        if (!line.trimmed().isEmpty()) {
            toolSaid_.append(line);
            if (toolSaid_.size() > kToolLinesShown)
                toolSaid_.removeFirst();
            ShowState();
        }
        return;
    }
    if (const auto* error = std::get_if<ProbeError>(&*event)) {
        problem_ = QString::fromStdString(error->text);
        ShowState();
    }
    model_->Add(*event);
}

void RouteWatchWindow::OnFinished(int exitCode, bool stopped)
{
    if (probing_ && stopped) {
        StartProbe();  // resumed while it was stopping
        return;
    }
    if (probing_)
        Fail(exitCode == 0 ? tr("The probe has ended.") : tr("The probe ended with exit code %1.").arg(exitCode));
}

void RouteWatchWindow::Refresh()
{
    if (!probing_)
        refresh_->stop();
    model_->Refresh();
    // The header follows its sections' contents only on a new layout, not on changed figures.
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
    FitToTable();
    emit Refreshed();
}

void RouteWatchWindow::ShowState()
{
    pause_->setEnabled(probing_);
    resume_->setEnabled(!probing_);
    QString text = probing_ ? tr("Watching %1.").arg(settings_.host) : tr("Stopped.");
    if (!problem_.isEmpty())
        text += u' ' + problem_;
    if (!toolSaid_.isEmpty())
        text += u'\n' + toolSaid_.join(u'\n');
    status_->setText(text);
}

QString RouteWatchWindow::SaveTo(const QString& path) const
{
    const bool json = QFileInfo(path).suffix().compare(QStringLiteral("json"), Qt::CaseInsensitive) == 0;
    const QByteArray bytes = json ? RouteWatchJson(settings_.host, *model_, settings_.databasePath) : TableCsv(*model_);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size())
        return file.errorString();
    if (!file.commit())
        return file.errorString();
    return {};
}

void RouteWatchWindow::SaveAsClick()
{
    QString filter;
    const QString csv = tr("CSV (*.csv)"), json = tr("JSON (*.json)");
    QString path =
        QFileDialog::getSaveFileName(this, tr("Save As"), SessionFolder(), csv + QStringLiteral(";;") + json, &filter);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += filter == json ? QStringLiteral(".json") : QStringLiteral(".csv");
    SessionFolder() = QFileInfo(path).absolutePath();
    if (const QString failure = SaveTo(path); !failure.isEmpty())
        QMessageBox::warning(this, tr("Quorvane"), tr("%1 was not saved: %2").arg(path, failure));
}

void RouteWatchWindow::closeEvent(QCloseEvent* event)
{
    Pause();
    QWidget::closeEvent(event);
    emit Closed();
}

void RouteWatchWindow::FitToTable()
{
    if (PersonSized())
        return;
    // With the last column stretched, the header is longer than the view only when a column
    // does not fit.
    const int missing = table_->horizontalHeader()->length() - table_->viewport()->width();
    if (missing <= 0)
        return;
    int widest = width() + missing;
    if (const QScreen* shown = screen())
        widest = std::min(widest, shown->availableGeometry().width() - (frameGeometry().width() - width()));
    if (widest <= width())
        return;
    asked_ = QSize(widest, height());
    resize(asked_);
}

void RouteWatchWindow::resizeEvent(QResizeEvent* event)
{
    if (event->size() != asked_)
        PersonSized() = true;
    SessionSize() = size();
    QWidget::resizeEvent(event);
}

}  // namespace quorvane
