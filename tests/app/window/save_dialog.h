#pragma once
// The save dialog and the context menus as a person answers them: the test
// arms an answer, then the real menu or dialog comes up modal and is answered
// from a timer.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace quorvane::test {

// What the save dialog proposed when it came up.
struct SaveProposal {
    QString folder;
    QString name;
    QStringList filters;
};

// Answers the save dialog with `path` while it is up: typed into its name
// field on every tick, as the dialog may still reset the field while it reads
// the folder. Keeps what the dialog first proposed.
class SaveDialogAnswer {
public:
    explicit SaveDialogAnswer(const QString& path)
    {
        QObject::connect(&poll_, &QTimer::timeout, [this, path] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                // A dialog that will not take the name fails the test instead of hanging it.
                if (++ticks_ > 500) {
                    dialog->reject();
                    return;
                }
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (!proposal_) {
                    proposal_ = SaveProposal{dialog->directory().absolutePath(), name ? name->text() : QString(),
                                             dialog->nameFilters()};
                }
                if (name)
                    name->setText(path);
                QMetaObject::invokeMethod(dialog, "accept");
            }
        });
        poll_.start(10);
    }
    const std::optional<SaveProposal>& Proposal() const { return proposal_; }

private:
    QTimer poll_;
    int ticks_ = 0;
    std::optional<SaveProposal> proposal_;
};

// Right-clicks `box` and clicks the entry whose text is `entry` in the menu
// that pops up. Returns whether the entry was there and enabled.
inline bool ChooseFromContextMenu(QAbstractScrollArea* box, const QString& entry)
{
    bool chosen = false;
    QTimer poll;
    int ticks = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            if (++ticks > 500)
                poll.stop();
            return;
        }
        poll.stop();
        for (QAction* action : menu->actions()) {
            if (action->text() == entry && action->isEnabled()) {
                chosen = true;
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
                return;
            }
        }
        menu->close();
    });
    poll.start(10);
    // Through the window, as the platform delivers it: the context menu comes from the window's right click.
    QWidget* window = box->window();
    const QPoint at = box->viewport()->mapTo(window, box->viewport()->rect().center());
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier, at);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !poll.isActive() && !QApplication::activePopupWidget(); }));
    return chosen;
}

}  // namespace quorvane::test
