/*
 * Switches which page frame of the form is shown, and makes plain widgets respond to clicks.
 * ShowPage shows the target frame, moves the focus to the window if a frame about to be hidden
 * holds it, then hides the other frames and clears every output box. MakeClickable gives a widget
 * a pointing-hand cursor and a ClickFilter. The filter turns a left press and release inside the
 * widget into the callback, run through AtEventBoundary.
 */
#include "app/navigation.h"

#include "app/output_box.h"
#include "app/resources/pictures.h"
#include "controls/group_frame/group_box.h"
#include "platform/widget/event_boundary.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>

namespace quorvane {

GroupBox* PageFrame(const Form1Controls& c, Page page)
{
    switch (page) {
    case Page::Gps:
        return c.GroupBox4;
    case Page::IpConfiguration:
        return c.GroupBox6;
    case Page::Trace:
        return c.GroupBox3;
    case Page::Ping:
        break;
    }
    // Ping, and any value outside the named cases, falls through to GroupBox2.
    return c.GroupBox2;
}

void ShowPage(QWidget* window, const Form1Controls& c, Page page)
{
    GroupBox* target = PageFrame(c, page);
    target->setVisible(true);
    // Hiding the page that holds the focus would let Qt hand it to the next
    // control of the tab chain; the window takes it instead.
    QWidget* focused = QApplication::focusWidget();
    for (GroupBox* frame : c.Pages()) {
        // Acts only when the focus is inside a frame other than the target. Focus inside the
        // target, or outside all frames, is left alone.
        if (frame != target && focused && frame->isAncestorOf(focused)) {
            window->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    for (GroupBox* frame : c.Pages()) {
        if (frame != target)
            frame->setVisible(false);
    }
    // Every output box is cleared, the target page's too, so a page always opens with empty
    // output.
    for (OutputBox* box : c.OutputBoxes())
        box->Clear();
}

namespace {

class ClickFilter : public QObject {
public:
    // The widget is the filter's parent, so the filter is destroyed with it.
    ClickFilter(QWidget* widget, std::function<void()> onClick)
        : QObject(widget), widget_(widget), onClick_(std::move(onClick))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Every path returns false, so the widget still receives every event.
        if (watched != widget_)
            return false;
        if (event->type() == QEvent::MouseButtonPress) {
            pressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto* e = static_cast<QMouseEvent*>(event);
            // A release is a click only after a left press on this widget, and only while the
            // pointer is still inside the widget's rect. Releasing after dragging off the widget
            // does nothing.
            const bool click = pressed_ && e->button() == Qt::LeftButton &&
                               widget_->rect().contains(e->position().toPoint());
            // Cleared on every release, so a later release with no new press is never a click.
            pressed_ = false;
            if (click)
                AtEventBoundary(onClick_);
        }
        return false;
    }

private:
    QWidget* widget_;
    std::function<void()> onClick_;
    bool pressed_ = false;
};

}  // namespace

void MakeClickable(QWidget* widget, std::function<void()> onClick)
{
    widget->setCursor(pictures::PointingHandCursor());
    widget->installEventFilter(new ClickFilter(widget, std::move(onClick)));
}

}  // namespace quorvane
