// Mouse and drag-and-drop events of the frame, passed on to the host.
#include "controls/group_frame/drag_feedback.h"
#include "controls/group_frame/group_box.h"
#include "platform/event_boundary.h"
#include "platform/widget/key_codes.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMouseEvent>

#include <memory>

namespace quorvane {

namespace {
// Selects the signal RaiseMouse raises; any value other than kDown or kMove raises MouseUp.
enum MouseWhich { kDown, kMove, kUp };
// The State argument of OLEDragOver as the host receives it: 0 on enter, 1 on leave, 2 on every
// move.
enum DragState : int16_t { kDragEnter = 0, kDragLeave = 1, kDragOver = 2 };

// What an enter, move or drop hands the host; each is a reference it may change. The
// effect offered is every one the source allows, not only the one Qt proposes.
struct DropArgs {
    // The const is cast away so that handlers get a DataObject over the source's own mime data,
    // not a copy.
    explicit DropArgs(const QDropEvent* event)
        : data(const_cast<QMimeData*>(event->mimeData())), effect(EffectFromActions(event->possibleActions())),
          button(MouseButtonFromQt(event->buttons())), shift(ShiftStateFromQt(event->modifiers())),
          x(static_cast<float>(event->position().x())), y(static_cast<float>(event->position().y()))
    {}
    DataObject data;
    int32_t effect;
    int16_t button;
    int16_t shift;
    float x;
    float y;
};
}  // namespace

void GroupBox::RaiseMouse(QMouseEvent* event, int which)
{
    // Down and up name the button that changed; a move names those held.
    int16_t button = MouseButtonFromQt(which == kMove ? event->buttons() : Qt::MouseButtons(event->button()));
    int16_t shift = ShiftStateFromQt(event->modifiers());
    float x = static_cast<float>(event->position().x());
    float y = static_cast<float>(event->position().y());
    switch (which) {
    case kDown: emit MouseDown(button, shift, x, y); break;
    case kMove: emit MouseMove(button, shift, x, y); break;
    default: emit MouseUp(button, shift, x, y); break;
    }
}

// Only a left press arms a click, and a fresh press clears afterDoubleClick_ so that its release
// may raise Click again.
void GroupBox::mousePressEvent(QMouseEvent* event)
{
    AtEventBoundary([&] {
        if (event->button() == Qt::LeftButton) {
            pressedInside_ = true;
            afterDoubleClick_ = false;
        }
        RaiseMouse(event, kDown);
    });
}

void GroupBox::mouseMoveEvent(QMouseEvent* event)
{
    AtEventBoundary([&] { RaiseMouse(event, kMove); });
}

void GroupBox::mouseReleaseEvent(QMouseEvent* event)
{
    AtEventBoundary([&] {
        const bool left = event->button() == Qt::LeftButton;
        // A click needs a left release after a left press on the frame, no double-click press
        // before it, and a release point inside rect(). For example, pressing at (5,5) and
        // releasing at (-3,10) raises MouseUp but no Click.
        const bool click = left && pressedInside_ && !afterDoubleClick_ && rect().contains(event->position().toPoint());
        if (left) {
            pressedInside_ = false;
            afterDoubleClick_ = false;
        }
        // A MouseUp handler may delete the frame; self then reads null and Click is not raised on
        // a destroyed object.
        QPointer<GroupBox> self(this);
        RaiseMouse(event, kUp);
        if (click && self) {
            emit Click();
        }
    });
}

void GroupBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    AtEventBoundary([&] {
        // Double presses of other buttons reach the host as ordinary MouseDown.
        if (event->button() != Qt::LeftButton) {
            RaiseMouse(event, kDown);
            return;
        }
        // The second press of a double click raises DblClick instead of
        // MouseDown, and its release no Click.
        pressedInside_ = true;
        afterDoubleClick_ = true;
        emit DblClick();
    });
}

void GroupBox::RaiseDragOver(QDropEvent* event, int16_t state)
{
    // Kept because dragLeaveEvent's event carries nothing; the leave reports the last data,
    // position, buttons and modifiers seen here.
    dragData_ = event->mimeData();
    dragPos_ = event->position();
    dragButtons_ = event->buttons();
    dragModifiers_ = event->modifiers();

    DropArgs args(event);
    QPointer<GroupBox> self(this);
    emit OLEDragOver(args.data, args.effect, args.button, args.shift, args.x, args.y, state);
    if (!self) {
        return;
    }
    // The handler's effect, possibly changed through the reference, decides the outcome.
    // ChooseAction weighs it against what the source allows and Qt's proposal, and IgnoreAction
    // refuses the drag at this point.
    const Qt::DropAction action = ChooseAction(args.effect, event->possibleActions(), event->proposedAction());
    if (action == Qt::IgnoreAction) {
        event->ignore();
        return;
    }
    event->setDropAction(action);
    event->accept();
}

void GroupBox::dragEnterEvent(QDragEnterEvent* event)
{
    // Ignored first, so the event stays refused unless RaiseDragOver accepts it, including when it
    // returns early because the frame was deleted.
    event->ignore();
    AtEventBoundary([&] { RaiseDragOver(event, kDragEnter); });
}

void GroupBox::dragMoveEvent(QDragMoveEvent* event)
{
    event->ignore();
    AtEventBoundary([&] { RaiseDragOver(event, kDragOver); });
}

void GroupBox::dragLeaveEvent(QDragLeaveEvent*)
{
    AtEventBoundary([&] {
        // Qt's leave carries nothing: the host gets what the last enter or
        // move carried.
        DataObject dataObject(const_cast<QMimeData*>(dragData_.data()));
        // A leave offers no effect; the handler's changes to these locals go nowhere.
        int32_t effect = kEffectNone;
        int16_t button = MouseButtonFromQt(dragButtons_);
        int16_t shift = ShiftStateFromQt(dragModifiers_);
        float x = static_cast<float>(dragPos_.x());
        float y = static_cast<float>(dragPos_.y());
        int16_t state = kDragLeave;
        // Cleared before the signal, so a stale pointer cannot be reported by a later leave
        // without a fresh enter or move.
        dragData_ = nullptr;
        emit OLEDragOver(dataObject, effect, button, shift, x, y, state);
    });
}

void GroupBox::dropEvent(QDropEvent* event)
{
    event->ignore();
    AtEventBoundary([&] {
        // A drop ends the drag, so the data kept for a leave is let go here.
        dragData_ = nullptr;
        DropArgs args(event);
        QPointer<GroupBox> self(this);
        emit OLEDragDrop(args.data, args.effect, args.button, args.shift, args.x, args.y);
        if (!self) {
            return;
        }
        const Qt::DropAction action = ChooseAction(args.effect, event->possibleActions(), event->proposedAction());
        // A refused drop needs nothing more: the event was ignored before the boundary was
        // entered.
        if (action != Qt::IgnoreAction) {
            event->setDropAction(action);
            event->accept();
        }
    });
}

void GroupBox::OLEDrag()
{
    QPointer<GroupBox> self(this);
    auto mime = std::make_unique<DeferredMimeData>();
    // Formats announced without contents are asked for when a target reads
    // them, which may be deep inside another widget's drop handling.
    DeferredMimeData* raw = mime.get();
    // The request captures self as a QPointer, so a format asked for after the frame is gone emits
    // nothing. OLESetData handlers fill the same mime object through their DataObject.
    raw->onRequest = [self, raw](int16_t format) {
        AtEventBoundary([&] {
            if (self) {
                DataObject dataObject(raw);
                int16_t f = format;
                emit self->OLESetData(dataObject, f);
            }
        });
    };

    DataObject dataObject(raw);
    // Copy and move are offered unless an OLEStartDrag handler changes allowed through its
    // reference.
    int32_t allowed = kEffectCopy | kEffectMove;
    emit OLEStartDrag(dataObject, allowed);
    if (!self) {
        return;
    }

    int32_t effect = kEffectNone;
    const Qt::DropActions actions = ActionsFromEffect(allowed);
    // Nothing allowed: the drag ends before it starts.
    if (actions != Qt::IgnoreAction) {
        // Held by QPointer because exec runs a nested event loop during which the drag object may
        // be deleted.
        QPointer<QDrag> drag = new QDrag(this);
        drag->setMimeData(mime.release());
        // Lives across exec and keeps the cursor feedback that GiveFeedback returns for each
        // change of action.
        DragCursorKeeper keeper;
        const auto feedback = connect(drag, &QDrag::actionChanged, this, [this, &keeper](Qt::DropAction action) {
            AtEventBoundary([&] { keeper.Keep(GiveFeedback(*this, action)); });
        });
        // exec blocks until the drop or a cancel; the default action is the one ChooseAction picks
        // from allowed, preferring copy.
        const Qt::DropAction done = drag->exec(actions, ChooseAction(allowed, actions, Qt::CopyAction));
        disconnect(feedback);
        effect = EffectFromActions(done);
        if (drag) {
            // The drag has the frame as its parent; it is freed here instead of living as long as
            // the frame.
            drag->deleteLater();
        }
    }
    // Raised even when no effect was allowed, in which case effect is still kEffectNone.
    if (self) {
        emit OLECompleteDrag(effect);
    }
}

}  // namespace quorvane
