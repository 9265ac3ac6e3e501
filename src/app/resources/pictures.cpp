/*
 * Builds the window icon from one resource picture per size in kWindowIconSizes, and the
 * pointing-hand cursor from its picture with its hot spot at kPointingHandHotSpot.
 */
#include "app/resources/pictures.h"

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace quorvane::pictures {

QString WindowIconPath(int size)
{
    return QStringLiteral(":/pictures/window_icon_%1.png").arg(size);
}

QIcon WindowIcon()
{
    QIcon icon;
    for (int size : kWindowIconSizes)
        icon.addFile(WindowIconPath(size), QSize(size, size));
    return icon;
}

QCursor PointingHandCursor()
{
    return QCursor(QPixmap(QString::fromLatin1(kPointingHand)), kPointingHandHotSpot.x(), kPointingHandHotSpot.y());
}

}  // namespace quorvane::pictures
