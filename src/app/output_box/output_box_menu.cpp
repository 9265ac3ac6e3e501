/*
 * Gives each output box a context menu and box-only Copy and Select All keys, and writes the box's
 * text to a file for Save As…. InstallOutputBoxMenu creates the OutputBoxMenu as a child of the
 * box and switches the box to a custom context menu. On each request, Build assembles a fresh
 * popup that runs modally and is deleted once it closes. Unset hooks are filled in by the
 * constructor, so SaveAs, AskPath and Report call them without checks. The Copy, Select All and
 * Save As… handlers and the popup all run inside AtEventBoundary.
 */
#include "app/output_box/output_box_menu.h"

#include "app/output_box/output_box.h"
#include "platform/event_boundary.h"
#include "platform/whole_file.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

namespace quorvane {

QString ToLfText(const QString& text)
{
    QString lf = text;
    // CR LF must be replaced before a lone CR. The other order would turn "a\r\nb" into "a\n\nb",
    // one empty line too many.
    lf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lf.replace(u'\r', u'\n');
    lf.replace(QChar::ParagraphSeparator, u'\n');
    lf.replace(QChar::LineSeparator, u'\n');
    return lf;
}

QString SaveOutputText(const QString& path, const QString& text)
{
    // The empty-on-success result comes straight from WriteWholeFile; the text is converted to LF
    // and then encoded as UTF-8.
    return WriteWholeFile(path, ToLfText(text).toUtf8());
}

// The menu object and both actions are children of the box, so Qt deletes them together with it.
OutputBoxMenu::OutputBoxMenu(OutputBox* box, OutputBoxMenuHooks hooks)
    : QObject(box), box_(box), hooks_(std::move(hooks)), copy_(new QAction(tr("&Copy"), box)),
      selectAll_(new QAction(tr("Select &All"), box))
{
    // Shortcuts of the box alone, so each output box copies its own text.
    copy_->setShortcut(QKeySequence::Copy);
    copy_->setShortcutContext(Qt::WidgetShortcut);
    selectAll_->setShortcut(QKeySequence::SelectAll);
    selectAll_->setShortcutContext(Qt::WidgetShortcut);
    box->addAction(copy_);
    box->addAction(selectAll_);
    // Giving the box as the connection's context drops the connection when the box is destroyed.
    connect(copy_, &QAction::triggered, box, [box] { AtEventBoundary([box] { box->Copy(); }); });
    connect(selectAll_, &QAction::triggered, box, [box] { AtEventBoundary([box] { box->SelectAll(); }); });

    // Defaults are filled in once here; later code never checks these three hooks for emptiness.
    if (!hooks_.text)
        hooks_.text = [box] { return box->Text(); };
    if (!hooks_.askPath)
        hooks_.askPath = [](QWidget* parent, const QString& proposedPath, const QString& filter) {
            return QFileDialog::getSaveFileName(parent, tr("Save As"), proposedPath, filter);
        };
    if (!hooks_.report)
        hooks_.report = [](QWidget* parent, const QString& message) {
            QMessageBox::warning(parent, QStringLiteral("Quorvane"), message);
        };
}

std::unique_ptr<QMenu> OutputBoxMenu::Build()
{
    auto menu = std::make_unique<QMenu>(box_);
    // Copy's state is set again at each build, because the selection may have changed since the
    // last menu.
    copy_->setEnabled(box_->HasSelection());
    menu->addAction(copy_);
    menu->addAction(selectAll_);
    menu->addSeparator();
    menu->addAction(tr("Save &As\u2026"), this, [this] { AtEventBoundary([this] { SaveAs(); }); });
    if (hooks_.extend) {
        menu->addSeparator();
        hooks_.extend(*menu);
    }
    return menu;
}

void OutputBoxMenu::SaveAs()
{
    // The text is taken before the dialog opens, so output that arrives while the person picks a
    // file is not saved.
    const QString text = hooks_.text();
    const QString path =
        AskPath(hooks_.proposedName ? hooks_.proposedName() : QString(), tr("Text files (*.txt);;All files (*)"));
    // An empty path means the dialog was cancelled: nothing is written and nothing is reported.
    if (path.isEmpty())
        return;
    const QString failure = SaveOutputText(path, text);
    if (!failure.isEmpty())
        Report(tr("The output could not be saved to %1:\n%2").arg(path, failure));
}

QString OutputBoxMenu::AskPath(const QString& name, const QString& filter)
{
    // One folder for every box: a person saving several runs keeps them together.
    static QString lastFolder = QDir::homePath();
    const QString path = hooks_.askPath(box_, QDir(lastFolder).filePath(name), filter);
    // Only an accepted path moves the remembered folder; a cancel leaves it as it was.
    if (!path.isEmpty())
        lastFolder = QFileInfo(path).absolutePath();
    return path;
}

void OutputBoxMenu::Report(const QString& message)
{
    hooks_.report(box_, message);
}

OutputBoxMenu* InstallOutputBoxMenu(OutputBox* box, OutputBoxMenuHooks hooks)
{
    auto* menu = new OutputBoxMenu(box, std::move(hooks));
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(box, &QWidget::customContextMenuRequested, menu, [box, menu](const QPoint& at) {
        AtEventBoundary([&] {
            // The popup lives only for the modal exec; the unique_ptr deletes it when exec
            // returns.
            const std::unique_ptr<QMenu> popup = menu->Build();
            // The request's position is mapped to screen coordinates through the viewport.
            popup->exec(box->viewport()->mapToGlobal(at));
        });
    });
    return menu;
}

}  // namespace quorvane
