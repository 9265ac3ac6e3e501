#include "app/form1.h"

#include "app/resources/pictures.h"

#include <QApplication>
#include <QPalette>
#include <QPixmap>

namespace quorvane {

Form1::Form1(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Quorvane"));
    setFixedSize(780, 590);
    setWindowIcon(pictures::WindowIcon());
    QApplication::setWindowIcon(windowIcon());  // the task bar entry
    // The background at its natural size from the top-left corner, never stretched.
    QPalette background = palette();
    background.setBrush(backgroundRole(), QBrush(QPixmap(QString::fromLatin1(pictures::kBackground))));
    setPalette(background);
    setAutoFillBackground(true);
}

}  // namespace quorvane
