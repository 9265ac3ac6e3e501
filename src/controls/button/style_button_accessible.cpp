/*
 * Exposes a StyleButton to Qt accessibility. It reports a push button, or a check box while
 * CheckBoxBehaviour is set, named by its caption with the access-key prefix hidden and bound to
 * Alt plus its access key. Its action clicks through AccessKeyClick, the path the host's access
 * key takes. AnnounceChecked sends the notice that RaiseClick issues after each toggle.
 */
#include "controls/button/style_button_accessible.h"

#include "controls/button/access_key.h"
#include "controls/button/style_button.h"
#include "platform/event_boundary.h"
#include "platform/surface/text.h"
#include "platform/widget/accessible_factory.h"

#include <QAccessibleWidget>
#include <QKeySequence>

namespace quorvane {

class StyleButtonAccessible : public QAccessibleWidget {
public:
    explicit StyleButtonAccessible(StyleButton* button) : QAccessibleWidget(button, QAccessible::PushButton) {}

    QAccessible::Role role() const override
    {
        return Button()->CheckBoxBehaviour() ? QAccessible::CheckBox : QAccessible::PushButton;
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return ApplyPrefix(Button()->Caption(), kTextHidePrefix).shown;
        case QAccessible::Accelerator: return AcceleratorText();
        default: return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const StyleButton* b = Button();
        if (b->CheckBoxBehaviour()) {
            s.checkable = true;
            s.checked = b->Value();
        } else {
            // What the button shows: held down by the mouse or the space bar.
            s.pressed = b->CurrentState().lastState != LookState::Up;
        }
        return s;
    }

    QStringList actionNames() const override
    {
        // The button's own action comes first, ahead of the widget's inherited ones.
        return QStringList{Button()->CheckBoxBehaviour() ? toggleAction() : pressAction()}
        << QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override
    {
        // Both names lead to one click: AccessKeyClick marks the left button so that MouseClick
        // accepts it, and a disabled button still does nothing.
        if (name == pressAction() || name == toggleAction()) {
            // Called from outside the event handlers: the boundary is here.
            AtEventBoundary([this] { Button()->AccessKeyClick(); });
            return;
        }
        QAccessibleWidget::doAction(name);
    }

    QStringList keyBindingsForAction(const QString& name) const override
    {
        if ((name == pressAction() || name == toggleAction()) && !AcceleratorText().isEmpty())
            return {AcceleratorText()};
        return QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    StyleButton* Button() const { return static_cast<StyleButton*>(widget()); }

    QString AcceleratorText() const
    {
        const auto key = AccessKeyOf(Button()->Caption());
        if (!key)
            return {};
        // Upper-casing makes a lower-case access key give the same binding: access key a yields
        // Alt+A in the platform's native text.
        return QKeySequence(Qt::ALT | static_cast<Qt::Key>(key->toUpper().unicode()))
            .toString(QKeySequence::NativeText);
    }
};

void InstallButtonAccessibility()
{
    InstallAccessible<StyleButton, StyleButtonAccessible>();
}

void AnnounceChecked(QObject* button)
{
    // With no assistive client listening, no event is built.
    if (!QAccessible::isActive())
        return;
    // Only the checked flag is marked as changed; clients read the new value back through state().
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(button, changed);
    QAccessible::updateAccessibility(&event);
}

}  // namespace quorvane
