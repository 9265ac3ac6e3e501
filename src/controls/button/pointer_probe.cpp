/*
 * Returns the screen cursor from QCursor::pos(); a subclass can override CursorPos.
 */
#include "controls/button/pointer_probe.h"

#include <QCursor>

namespace quorvane {

QPoint PointerProbe::CursorPos() const
{
    return QCursor::pos();
}

}  // namespace quorvane
