#pragma once
// "Route to HOST": a window of its own that runs the probe tool on the host and shows each
// hop's loss and round trips in a table, refreshed about once a second. Modeless; the probe
// is read asynchronously, so the main window's commands go on meanwhile.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <string>

class QLabel;
class QPushButton;
class QTableView;
class QTimer;

namespace quorvane {

class AsyncReader;
class RouteWatchModel;

// The host a watch can take from what was typed for a trace: one word, not an option.
std::optional<QString> WatchableHost(const QString& typed);

struct RouteWatchSettings {
    QString host;
    QString toolsDirectory;  // where the probe tool is; also put first on its PATH
    std::string databasePath;  // for the hops' country and AS
    int intervalMs = 1000;  // between rounds
    int timeoutMs = 1000;  // for a round's answers: a round lasts at least this while a hop is silent
};

// The defaults, or what QUORVANE_WATCH_INTERVAL_MS and QUORVANE_WATCH_TIMEOUT_MS say when the probe
// would take it (10..3600000 and 1..60000).
void ReadWatchTiming(RouteWatchSettings& settings);

class RouteWatchWindow : public QWidget {
    Q_OBJECT
public:
    explicit RouteWatchWindow(RouteWatchSettings settings, QWidget* parent = nullptr);
    ~RouteWatchWindow() override;

    // Starts the probe (again, after Pause): the statistics go on.
    void Resume();
    // Stops the probe; the table keeps its numbers.
    void Pause();
    void Reset();
    // Writes the table to `path`: JSON for a .json name, else CSV. Empty text, or why not.
    QString SaveTo(const QString& path) const;

    // Between Resume and Pause, Esc, closing or a failed run.
    bool IsProbing() const;
    const RouteWatchModel& Model() const { return *model_; }
    QTableView* Table() const { return table_; }
    QString Status() const;

signals:
    // After each refresh of the table.
    void Refreshed();
    // The window was closed: probing has stopped.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void StartProbe();
    // Ends probing, saying why.
    void Fail(const QString& problem);
    void OnLine(const QString& line);
    void OnFinished(int exitCode, bool stopped);
    void SaveAsClick();
    void ShowState();
    void Refresh();
    void FitToTable();

    RouteWatchSettings settings_;
    RouteWatchModel* model_;
    AsyncReader* reader_;
    QTimer* refresh_;
    QTableView* table_;
    QLabel* status_;
    QPushButton* pause_;
    QPushButton* resume_;
    QPushButton* reset_;
    QPushButton* saveAs_;
    QString problem_;  // what ended the last run, when it failed
    QStringList toolSaid_;  // the run's lines that are not events: the tool's own messages
    bool probing_ = false;  // wanted: a probe that is stopping may still run
    QSize asked_;  // the size this window last gave itself; any other is a person's
};

}  // namespace quorvane
