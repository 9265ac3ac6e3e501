#pragma once
// The pointer a drag from the frame shows. The host's feedback handler may
// change the effect the pointer stands for, or ask for no standard pointer
// at all and keep the frame's own.

#include <QCursor>
#include <QObject>

#include <cstdint>
#include <optional>

namespace quorvane {

class GroupBox;

// The standard drag pointer of `effect` (move before copy before link, the
// forbidden sign for none), or `own` when the handler turned the standard
// pointers off.
QCursor FeedbackCursor(int32_t effect, bool defaultCursors, const QCursor& own);

// Raises OLEGiveFeedback for a drag that would now do `action` and returns
// the pointer the handler's answer asks for.
QCursor GiveFeedback(GroupBox& source, Qt::DropAction action);

// Holds the chosen pointer for the rest of a drag. Qt sets its own pointer
// again on each move; the chosen one goes back right after that move.
class DragCursorKeeper : public QObject {
public:
    DragCursorKeeper();
    ~DragCursorKeeper() override;

    // Shows `cursor` now (while a drag pointer is up) and keeps it.
    void Keep(const QCursor& cursor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Reapply();

    std::optional<QCursor> kept_;
    bool queued_ = false;
};

}  // namespace quorvane
