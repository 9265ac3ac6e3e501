/*
 * Chooses the pointer a drag from the frame shows and keeps it up. GiveFeedback passes the effect
 * and the standard-pointer flag to the host by reference, then maps its answer through
 * FeedbackCursor. DragCursorKeeper watches every application event. After a mouse move it queues a
 * step that puts the kept pointer back once Qt has set its own.
 */
#include "controls/group_frame/drag_feedback.h"

#include "controls/group_frame/data_object.h"
#include "controls/group_frame/group_box.h"
#include "platform/event_boundary.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>

namespace quorvane {

QCursor FeedbackCursor(int32_t effect, bool defaultCursors, const QCursor& own)
{
    if (!defaultCursors) {
        return own;
    }
    // Move is checked first, so effect 3 (copy and move) shows the move pointer.
    if (effect & kEffectMove) {
        return QCursor(Qt::DragMoveCursor);
    }
    if (effect & kEffectCopy) {
        return QCursor(Qt::DragCopyCursor);
    }
    if (effect & kEffectLink) {
        return QCursor(Qt::DragLinkCursor);
    }
    return QCursor(Qt::ForbiddenCursor);
}

QCursor GiveFeedback(GroupBox& source, Qt::DropAction action)
{
    int32_t effect = EffectFromActions(action);
    bool defaultCursors = true;
    emit source.OLEGiveFeedback(effect, defaultCursors);
    return FeedbackCursor(effect, defaultCursors, source.cursor());
}

DragCursorKeeper::DragCursorKeeper()
{
    QCoreApplication::instance()->installEventFilter(this);
}

DragCursorKeeper::~DragCursorKeeper()
{
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->removeEventFilter(this);
    }
}

void DragCursorKeeper::Keep(const QCursor& cursor)
{
    kept_ = cursor;
    Reapply();
}

bool DragCursorKeeper::eventFilter(QObject*, QEvent* event)
{
    // queued_ lets a burst of moves queue only one reapply.
    if (kept_ && !queued_ && event->type() == QEvent::MouseMove) {
        // After the move has been handled, not before: queued behind it.
        queued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                AtEventBoundary([this] {
                    queued_ = false;
                    Reapply();
                });
            },
            Qt::QueuedConnection);
    }
    // Events always go on to their targets; the filter only watches.
    return false;
}

void DragCursorKeeper::Reapply()
{
    const QCursor* shown = QGuiApplication::overrideCursor();
    // Nothing is changed unless an override (drag) pointer is showing.
    if (!kept_ || !shown) {
        return;
    }
    // Bitmap pointers all share one shape, so they are told apart by their pixmap's cache key. A
    // match skips the change and leaves the pointer alone.
    const bool same = shown->shape() == kept_->shape()
        && (kept_->shape() != Qt::BitmapCursor || shown->pixmap().cacheKey() == kept_->pixmap().cacheKey());
    if (!same) {
        QGuiApplication::changeOverrideCursor(*kept_);
    }
}

}  // namespace quorvane
