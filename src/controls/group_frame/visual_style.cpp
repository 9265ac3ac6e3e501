/*
 * Decides between themed and classic drawing of the frame from the running Qt style's name alone.
 */
#include "controls/group_frame/visual_style.h"

#include <QApplication>
#include <QStyle>

namespace quorvane {

bool IsThemedStyle(const QStyle* style)
{
    if (!style) {
        return false;
    }
    // The comparison ignores case: a style named "Windows" counts as classic, and "Fusion" counts
    // as themed.
    return style->name().compare(QLatin1String("windows"), Qt::CaseInsensitive) != 0;
}

bool IsVisualStyleActive()
{
    // QApplication::style exists only for widget applications, so a bare core or GUI application
    // reports classic.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return false;
    }
    return IsThemedStyle(QApplication::style());
}

}  // namespace quorvane
