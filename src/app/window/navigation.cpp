/*
 * Switches between the four pages of the main window and makes the hot areas and links clickable.
 * ShowPage shows the frame PageFrame maps the page to, hides the rest, empties the output boxes
 * and calls MarkCurrentPage, which flags the selected tab on each hot area's ClickFilter.
 * MakeClickable attaches a ClickFilter as both child and event filter of the widget. That filter
 * detects clicks and is also what a process-wide accessibility factory looks up to build a
 * ClickableAccessible for the widget. MakeClickable installs the factory before anything else.
 */
#include "app/window/navigation.h"

#include "app/output_box/output_box.h"
#include "app/resources/pictures.h"
#include "controls/group_frame/group_box.h"
#include "platform/event_boundary.h"
#include "platform/widget/accessible_factory.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QShortcut>
#include <QWidget>

namespace quorvane {

GroupBox* PageFrame(const Form1Controls& c, Page page)
{
    switch (page) {
    case Page::Gps: return c.GroupBox4;
    case Page::IpConfiguration: return c.GroupBox6;
    case Page::Trace: return c.GroupBox3;
    // Ping leaves the switch, so Ping and any value outside the enum both land on GroupBox2.
    case Page::Ping: break;
    }
    return c.GroupBox2;
}

QWidget* HotArea(const Form1Controls& c, Page page)
{
    switch (page) {
    case Page::Gps: return c.Label10;
    case Page::IpConfiguration: return c.Label3;
    case Page::Trace: return c.Label5;
    // As in PageFrame, Ping and any unlisted value fall through to Label4.
    case Page::Ping: break;
    }
    return c.Label4;
}

void ShowPage(QWidget* window, const Form1Controls& c, Page page)
{
    GroupBox* target = PageFrame(c, page);
    // The target is shown before the others are hidden, so at no point are all frames hidden.
    target->setVisible(true);
    // Hiding the page that holds the focus would let Qt hand it to the next
    // control of the tab chain; the window takes it instead.
    QWidget* focused = QApplication::focusWidget();
    for (GroupBox* frame : c.Pages()) {
        // Focus inside the target page itself stays where it is.
        if (frame != target && focused && frame->isAncestorOf(focused)) {
            window->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    for (GroupBox* frame : c.Pages()) {
        if (frame != target)
            frame->setVisible(false);
    }
    // Every switch empties every output box, including those on the page being shown.
    for (OutputBox* box : c.OutputBoxes())
        box->Clear();
    MarkCurrentPage(c, page);
}

namespace {

class ClickFilter : public QObject {
public:
    ClickFilter(QWidget* widget, QAccessible::Role role, std::function<void()> onClick, const QKeySequence& key)
        : QObject(widget), widget_(widget), role_(role), onClick_(std::move(onClick)), key_(key)
    {}

    QAccessible::Role Role() const { return role_; }
    const QKeySequence& Key() const { return key_; }
    // Mouse, screen-reader and shortcut clicks all run onClick_ through AtEventBoundary.
    void Click() const { AtEventBoundary(onClick_); }
    // Read when a screen reader asks: Qt 6.4's bus bridge forwards no change of it.
    bool Selected() const { return selected_; }
    void SetSelected(bool selected) { selected_ = selected; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != widget_)
            return false;
        if (event->type() == QEvent::MouseButtonPress) {
            // A press of any other button clears the flag, so a right press followed by a left
            // release is not a click.
            pressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto* e = static_cast<QMouseEvent*>(event);
            // Releasing outside the widget's rectangle after a left press cancels the click.
            const bool click =
                pressed_ && e->button() == Qt::LeftButton && widget_->rect().contains(e->position().toPoint());
            pressed_ = false;
            if (click)
                Click();
        }
        // Always false, so the widget still receives every mouse event.
        return false;
    }

private:
    QWidget* widget_;
    QAccessible::Role role_;
    std::function<void()> onClick_;
    QKeySequence key_;
    bool pressed_ = false;
    bool selected_ = false;
};

// Only direct children are searched. The result is null for a widget never passed to
// MakeClickable.
ClickFilter* ClickFilterOf(QObject* object)
{
    for (QObject* child : object->children()) {
        if (auto* filter = dynamic_cast<ClickFilter*>(child))
            return filter;
    }
    return nullptr;
}

class ClickableAccessible : public QAccessibleWidget {
public:
    ClickableAccessible(QWidget* widget, const ClickFilter* filter)
        : QAccessibleWidget(widget, filter->Role()), filter_(filter)
    {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Only page tabs report selection; other roles keep the base state unchanged.
        if (filter_->Role() == QAccessible::PageTab) {
            s.selectable = true;
            s.selected = filter_->Selected();
        }
        return s;
    }

    // The press action is listed first, ahead of the base class's actions.
    QStringList actionNames() const override { return QStringList{pressAction()} << QAccessibleWidget::actionNames(); }

    void doAction(const QString& name) override
    {
        if (name == pressAction())
            filter_->Click();
        else
            QAccessibleWidget::doAction(name);
    }

    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name == pressAction() && !filter_->Key().isEmpty())
            return {filter_->Key().toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    const ClickFilter* filter_;  // a child of the widget: lives as long as this interface can be asked
};

void InstallClickableAccessibility()
{
    // By the clickable behaviour, not by class: the hot areas are plain
    // widgets and the links plain labels.
    static const bool installed = [] {
        QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
            auto* widget = qobject_cast<QWidget*>(object);
            const ClickFilter* filter = widget ? ClickFilterOf(widget) : nullptr;
            // For a widget without a filter, this returns null so that Qt's own interfaces are
            // used.
            return filter ? new ClickableAccessible(widget, filter) : nullptr;
        });
        return true;
    }();
    (void)installed;
}

}  // namespace

PageTabList::PageTabList(QWidget* parent) : QWidget(parent)
{
    InstallAccessible<PageTabList, RoleAccessible<QAccessible::PageTabList>>();
    setAccessibleName(QStringLiteral("Pages"));
}

void MarkCurrentPage(const Form1Controls& c, Page page)
{
    // An area that is null or was never made clickable is skipped.
    for (Page each : {Page::Gps, Page::IpConfiguration, Page::Trace, Page::Ping}) {
        QWidget* area = HotArea(c, each);
        if (ClickFilter* filter = area ? ClickFilterOf(area) : nullptr)
            filter->SetSelected(each == page);
    }
}

void MakeClickable(QWidget* widget, QAccessible::Role role, const QString& name, std::function<void()> onClick,
                   const QKeySequence& key)
{
    InstallClickableAccessibility();
    widget->setCursor(pictures::PointingHandCursor());
    // Parented to the widget, so it is deleted with it, which ClickableAccessible's pointer relies
    // on.
    auto* filter = new ClickFilter(widget, role, std::move(onClick), key);
    widget->installEventFilter(filter);
    // Qt keeps the interface it made for a label's first text: drop it, so
    // the next question finds the clickable one.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    // An interface that is already clickable is kept.
    if (made && !dynamic_cast<ClickableAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    widget->setAccessibleName(name);
    if (!key.isEmpty()) {
        // For the name Trace with a native key text of Ctrl+T, the tooltip reads "Trace (Ctrl+T)".
        widget->setToolTip(QStringLiteral("%1 (%2)").arg(name, key.toString(QKeySequence::NativeText)));
        auto* shortcut = new QShortcut(key, widget);
        // The key fires while any widget of this window has the focus, not only this widget.
        shortcut->setContext(Qt::WindowShortcut);
        // The filter is the connection's context, so the shortcut stops calling once the filter is
        // gone.
        QObject::connect(shortcut, &QShortcut::activated, filter, [filter] { filter->Click(); });
    }
}

}  // namespace quorvane
