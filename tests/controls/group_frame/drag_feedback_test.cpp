// The drag pointer follows what the host's feedback handler answers, and
// stays so for the rest of the drag.
#include "controls/group_frame/drag_feedback.h"

#include "controls/group_frame/data_object.h"
#include "controls/group_frame/group_box.h"
#include "tests/support/recording_site.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

struct FeedbackCase {
    const char* name;
    Qt::DropAction action;
    int32_t answeredEffect;  // -1: the handler leaves the effect alone
    bool answeredDefaults;
    Qt::CursorShape expected;
};

TEST(DragFeedback, PointerFollowsTheHandlersAnswer)
{
    // clang-format off
    const FeedbackCase cases[] = {
        {"untouched move", Qt::MoveAction, -1, true, Qt::DragMoveCursor},
        {"untouched copy", Qt::CopyAction, -1, true, Qt::DragCopyCursor},
        {"untouched link", Qt::LinkAction, -1, true, Qt::DragLinkCursor},
        {"untouched none", Qt::IgnoreAction, -1, true, Qt::ForbiddenCursor},
        {"move shown as copy", Qt::MoveAction, kEffectCopy, true, Qt::DragCopyCursor},
        {"none shown as link", Qt::IgnoreAction, kEffectLink, true, Qt::DragLinkCursor},
        {"copy refused", Qt::CopyAction, kEffectNone, true, Qt::ForbiddenCursor},
        {"scroll flag ignored", Qt::CopyAction, int32_t(0x80000000u | kEffectMove), true, Qt::DragMoveCursor},
        {"own pointer", Qt::MoveAction, -1, false, Qt::PointingHandCursor},
        {"own pointer whatever the effect", Qt::CopyAction, kEffectNone, false, Qt::PointingHandCursor},
    };
    // clang-format on
    for (const FeedbackCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSite site(QStringLiteral("GroupBox1"));
        GroupBox frame(&site);
        frame.InitNew();
        frame.setCursor(Qt::PointingHandCursor);
        int32_t offered = -2;
        QObject::connect(&frame, &GroupBox::OLEGiveFeedback, [&](int32_t& effect, bool& defaults) {
            offered = effect;
            if (c.answeredEffect != -1) {
                effect = c.answeredEffect;
            }
            defaults = c.answeredDefaults;
        });
        EXPECT_EQ(GiveFeedback(frame, c.action).shape(), c.expected);
        EXPECT_EQ(offered, EffectFromActions(c.action));
    }
}

// Qt puts the standard pointer back on every move of a drag; the kept one
// returns once that move has been handled.
TEST(DragFeedback, KeptPointerComesBackAfterEachMove)
{
    QWidget target;
    QGuiApplication::setOverrideCursor(Qt::DragMoveCursor);
    {
        DragCursorKeeper keeper;
        keeper.Keep(QCursor(Qt::DragCopyCursor));
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::DragCopyCursor);

        QGuiApplication::changeOverrideCursor(Qt::DragMoveCursor);  // as Qt does on a move
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &move);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::DragMoveCursor);  // not before the move is done
        QApplication::processEvents();
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::DragCopyCursor);
    }
    // Gone with the drag: a later move leaves the pointer alone.
    QGuiApplication::changeOverrideCursor(Qt::DragMoveCursor);
    QMouseEvent move(QEvent::MouseMove, QPointF(6, 6), QPointF(6, 6), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &move);
    QApplication::processEvents();
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace quorvane
