#pragma once
// Answers a save dialog with a path while it is up, as a person types the name and accepts.

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QString>
#include <QTimer>

namespace quorvane::test {

// The name is typed on every tick, as the dialog may still reset the field while it reads
// the folder.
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
                if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    name->setText(path);
                QMetaObject::invokeMethod(dialog, "accept");
            }
        });
        poll_.start(10);
    }

private:
    QTimer poll_;
    int ticks_ = 0;
};

}  // namespace quorvane::test
