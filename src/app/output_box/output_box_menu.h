#pragma once
// What a person can do with an output box's text: Copy, Select All and
// Save As… from its context menu, Ctrl+C and Ctrl+A from the keyboard. The box
// stays read-only; none of this types into it.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QWidget;

namespace quorvane {

class OutputBox;

// Line ends as a text file on this system has them: CR LF, a lone CR and the
// paragraph separator of a selection all become LF.
QString ToLfText(const QString& text);

// Writes `text` to `path` as UTF-8 with LF line ends. An existing file is
// replaced only once the new one is written whole; on failure it stays as it
// was. Returns the empty text on success, else why it failed.
QString SaveOutputText(const QString& path, const QString& text);

// The file to save to, proposed as `proposedPath` (the folder used last in
// this session and a name) with a file type `filter`; empty when the person
// cancels.
using AskSavePath = std::function<QString(QWidget* parent, const QString& proposedPath, const QString& filter)>;

struct OutputBoxMenuHooks {
    // The text that Save As… writes; the box's whole text when unset.
    std::function<QString()> text;
    // The name Save As… proposes (the run the box holds); none when unset or empty.
    std::function<QString()> proposedName;
    // A save dialog when unset.
    AskSavePath askPath;
    // Tells of a failed save; a warning box titled "Quorvane" when unset.
    std::function<void(QWidget* parent, const QString& message)> report;
    // Adds the box's own entries below the common ones (the Trace box: "Show
    // Route on Map").
    std::function<void(QMenu& menu)> extend;
};

class OutputBoxMenu : public QObject {
public:
    OutputBoxMenu(OutputBox* box, OutputBoxMenuHooks hooks);

    // The menu as it pops up now: Copy (enabled with a selection), Select All,
    // Save As…, then the extension's entries. The caller owns it.
    std::unique_ptr<QMenu> Build();
    // Save As…: asks for the file, writes it, reports a failure.
    void SaveAs();
    // Asks for a file to save to, proposing `name` in the folder used last in
    // this session (the home folder at first), and remembers its folder.
    // Empty when the person cancels.
    QString AskPath(const QString& name, const QString& filter);
    // Tells of a failure as the hooks say.
    void Report(const QString& message);

    QAction* CopyAction() const { return copy_; }
    QAction* SelectAllAction() const { return selectAll_; }

private:
    OutputBox* box_;
    OutputBoxMenuHooks hooks_;
    QAction* copy_;
    QAction* selectAll_;
};

// Installs the menu and the two keys on `box`; the returned object belongs to
// the box.
OutputBoxMenu* InstallOutputBoxMenu(OutputBox* box, OutputBoxMenuHooks hooks = {});

}  // namespace quorvane
