// Hover tracking of a StyleButton. The pointer's arrival is seen on the move
// path; its departure by Qt's leave event (the window system's own notice)
// rather than by polling, so nothing runs while the pointer is elsewhere.
#include "controls/button/input_codes.h"
#include "controls/button/style_button.h"
#include "platform/event_boundary.h"

#include <QApplication>

namespace quorvane {

bool StyleButton::IsMouseOver() const
{
    // The widget right under the pointer: a window or a sibling lying over
    // the button, or a see-through part of its outline, is not the button.
    return QApplication::widgetAt(probe_->CursorPos()) == this;
}

void StyleButton::TrackHover(int16_t button)
{
    const bool over = IsMouseOver();
    if (button == kNoButton || button == kLeftButton) {
        if (!over) {
            Redraw(LookState::Up, false);
        } else if (button == kNoButton && !st_.hovering) {
            awaitingMouseOut_ = true;
            st_.hovering = true;
            Redraw(LookState::Up, true);
            QPointer<StyleButton> self(this);
            emit MouseOver();
            if (!self)
                return;
        } else if (button == kLeftButton) {
            // Down with the hover look while the held button is back over it.
            st_.hovering = true;
            Redraw(LookState::Down, false);
            st_.hovering = false;
        }
    }
    // Qt holds the leave event back while a button is held: a move that
    // finds the pointer gone ends the hover as the leave would.
    if (awaitingMouseOut_ && !over)
        EndHover();
}

void StyleButton::leaveEvent(QEvent* event)
{
    ControlWidget::leaveEvent(event);
    // Also while disabled: Qt still tells a disabled widget that the pointer left.
    AtEventBoundary([&] {
        if (awaitingMouseOut_ && !IsMouseOver())
            EndHover();
    });
}

void StyleButton::EndHover()
{
    awaitingMouseOut_ = false;
    st_.hovering = false;
    Redraw(LookState::Up, true);
    emit MouseOut();
}

}  // namespace quorvane
