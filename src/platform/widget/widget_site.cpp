/*
 * Implements the site over a QWidget held by a QPointer, so every extender call first checks for a
 * null control: getters then return 0 or false and setters do nothing. That happens before Attach
 * or after the widget is destroyed. The host-side setters change a value and emit AmbientChanged
 * only when it differs. Access keys become Alt shortcuts on the control's window; they are rebuilt
 * on each SetAccessKeys and deleted with the site. PropertyChanged raises the dirty flag that the
 * host reads and clears after saving.
 */
#include "platform/widget/widget_site.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QShortcut>

namespace quorvane {

WidgetSite::WidgetSite(QWidget* control, const QString& displayName, FontRef ambientFont)
    : ControlSite(control), control(control), displayName(displayName), ambientFont(std::move(ambientFont))
{
    // With no font given, the control's window font is used, or a default QFont when the site is
    // made without a control, as in the Attach case.
    if (!this->ambientFont)
        this->ambientFont = FontObject::FromQFont(control ? control->window()->font() : QFont());
}

WidgetSite::~WidgetSite()
{
    // The shortcuts are children of the window, not of the site, so they would outlive the site
    // unless they are deleted here.
    DropShortcuts();
}

void WidgetSite::Attach(QWidget* newControl)
{
    control = newControl;
    // Reparenting ties the site's lifetime to the new control.
    setParent(newControl);
}

void WidgetSite::PropertyChanged(const QString& key)
{
    // The flag is set before the signal, so any slot already sees IsDirty() as true.
    dirty = true;
    emit PropertyChangedNotice(key);
}

int WidgetSite::Left() const { return control ? control->x() : 0; }
int WidgetSite::Top() const { return control ? control->y() : 0; }
int WidgetSite::Width() const { return control ? control->width() : 0; }
int WidgetSite::Height() const { return control ? control->height() : 0; }
// The host's own flags, not whether a hidden or disabled parent hides it.
bool WidgetSite::Visible() const { return control && !control->isHidden(); }
// Qt sets WA_ForceDisabled only by setEnabled(false) on this widget itself, so a disabled parent
// does not count here.
bool WidgetSite::Enabled() const { return control && !control->testAttribute(Qt::WA_ForceDisabled); }

void WidgetSite::SetLeft(int v)
{
    if (control)
        control->move(v, control->y());
}

void WidgetSite::SetTop(int v)
{
    if (control)
        control->move(control->x(), v);
}

void WidgetSite::SetSize(int width, int height)
{
    if (control)
        control->resize(width, height);
}

void WidgetSite::SetVisible(bool v)
{
    if (control)
        control->setVisible(v);
}

void WidgetSite::SetEnabled(bool v)
{
    if (control)
        control->setEnabled(v);
}

void WidgetSite::DropShortcuts()
{
    // A shortcut already destroyed along with its window reads as null through its QPointer, and
    // deleting null does nothing.
    for (const QPointer<QShortcut>& s : shortcuts)
        delete s.data();
    shortcuts.clear();
}

void WidgetSite::SetAccessKeys(const QString& keys)
{
    DropShortcuts();
    // The keys are stored in lower case to match the lower-case key that AccessKeyPressed carries.
    accessKeys = keys.toLower();
    if (!control)
        return;
    QWidget* window = control->window();
    // For "aB " this makes Alt+A and Alt+B; the space is skipped.
    for (const QChar key : std::as_const(accessKeys)) {
        if (key.isSpace() || key.isNull())
            continue;
        // The upper-case character's code serves as the Qt key, since Qt's letter keys equal the
        // upper-case codes.
        const auto qtKey = static_cast<Qt::Key>(key.toUpper().unicode());
        auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | qtKey), window);
        shortcut->setContext(Qt::WindowShortcut);
        auto fire = [this, key] {
            // Checked at each press rather than when the keys are set, because visibility and
            // enabled state can change later; isVisible and isEnabled here also reflect the
            // ancestors.
            if (control && control->isVisible() && control->isEnabled())
                emit AccessKeyPressed(key);
        };
        // Two controls with one key: Qt hands the press to one at a time.
        connect(shortcut, &QShortcut::activated, this, fire);
        connect(shortcut, &QShortcut::activatedAmbiguously, this, fire);
        shortcuts.emplace_back(shortcut);
    }
}

void WidgetSite::SimulateTab(bool forward)
{
    if (!control)
        return;
    // QWidget::event turns an unmodified Tab / Shift+Backtab into
    // focusNextPrevChild before any key handler of the control sees it.
    QKeyEvent press(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                    forward ? Qt::NoModifier : Qt::ShiftModifier);
    // sendEvent delivers synchronously, so the stack-local event outlives its handling.
    QCoreApplication::sendEvent(control, &press);
}

void WidgetSite::SetDisplayName(const QString& v)
{
    // Setting an equal value emits nothing; the same holds for the other three host setters.
    if (displayName == v)
        return;
    displayName = v;
    emit AmbientChanged(kAmbientDisplayName);
}

void WidgetSite::SetAmbientFont(FontRef v)
{
    if (ambientFont == v)
        return;
    ambientFont = std::move(v);
    emit AmbientChanged(kAmbientFont);
}

void WidgetSite::SetUserMode(bool v)
{
    if (userMode == v)
        return;
    userMode = v;
    emit AmbientChanged(kAmbientUserMode);
}

void WidgetSite::SetDisplayAsDefault(bool v)
{
    if (displayAsDefault == v)
        return;
    displayAsDefault = v;
    emit AmbientChanged(kAmbientDisplayAsDefault);
}

}  // namespace quorvane
