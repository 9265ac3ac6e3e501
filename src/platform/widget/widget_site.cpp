#include "platform/widget/widget_site.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QShortcut>

namespace quorvane {

WidgetSite::WidgetSite(QWidget* control, const QString& displayName, FontRef ambientFont)
    : ControlSite(control), control_(control), displayName_(displayName), ambientFont_(std::move(ambientFont))
{
    if (!this->ambientFont_)
        this->ambientFont_ = FontObject::FromQFont(control ? control->window()->font() : QFont());
}

WidgetSite::~WidgetSite()
{
    DropShortcuts();
}

void WidgetSite::Attach(QWidget* newControl)
{
    control_ = newControl;
    setParent(newControl);
}

void WidgetSite::PropertyChanged(const QString& key)
{
    dirty_ = true;
    emit PropertyChangedNotice(key);
}

int WidgetSite::Left() const
{
    return control_ ? control_->x() : 0;
}
int WidgetSite::Top() const
{
    return control_ ? control_->y() : 0;
}
int WidgetSite::Width() const
{
    return control_ ? control_->width() : 0;
}
int WidgetSite::Height() const
{
    return control_ ? control_->height() : 0;
}
// The host's own flags, not whether a hidden or disabled parent hides it.
bool WidgetSite::Visible() const
{
    return control_ && !control_->isHidden();
}
bool WidgetSite::Enabled() const
{
    return control_ && !control_->testAttribute(Qt::WA_ForceDisabled);
}

void WidgetSite::SetLeft(int v)
{
    if (control_)
        control_->move(v, control_->y());
}

void WidgetSite::SetTop(int v)
{
    if (control_)
        control_->move(control_->x(), v);
}

void WidgetSite::SetSize(int width, int height)
{
    if (control_)
        control_->resize(width, height);
}

void WidgetSite::SetVisible(bool v)
{
    if (control_)
        control_->setVisible(v);
}

void WidgetSite::SetEnabled(bool v)
{
    if (control_)
        control_->setEnabled(v);
}

void WidgetSite::DropShortcuts()
{
    for (const QPointer<QShortcut>& s : shortcuts_)
        delete s.data();
    shortcuts_.clear();
}

void WidgetSite::SetAccessKeys(const QString& keys)
{
    DropShortcuts();
    accessKeys_ = keys.toLower();
    if (!control_)
        return;
    QWidget* window = control_->window();
    for (const QChar key : std::as_const(accessKeys_)) {
        if (key.isSpace() || key.isNull())
            continue;
        const auto qtKey = static_cast<Qt::Key>(key.toUpper().unicode());
        auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | qtKey), window);
        shortcut->setContext(Qt::WindowShortcut);
        auto fire = [this, key] {
            if (control_ && control_->isVisible() && control_->isEnabled())
                emit AccessKeyPressed(key);
        };
        // Two controls with one key: Qt hands the press to one at a time.
        connect(shortcut, &QShortcut::activated, this, fire);
        connect(shortcut, &QShortcut::activatedAmbiguously, this, fire);
        shortcuts_.emplace_back(shortcut);
    }
}

void WidgetSite::SimulateTab(bool forward)
{
    if (!control_)
        return;
    // QWidget::event turns an unmodified Tab / Shift+Backtab into
    // focusNextPrevChild before any key handler of the control sees it.
    QKeyEvent press(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                    forward ? Qt::NoModifier : Qt::ShiftModifier);
    QCoreApplication::sendEvent(control_, &press);
}

void WidgetSite::SetDisplayName(const QString& v)
{
    if (displayName_ == v)
        return;
    displayName_ = v;
    emit AmbientChanged(kAmbientDisplayName);
}

void WidgetSite::SetAmbientFont(FontRef v)
{
    if (ambientFont_ == v)
        return;
    ambientFont_ = std::move(v);
    emit AmbientChanged(kAmbientFont);
}

void WidgetSite::SetUserMode(bool v)
{
    if (userMode_ == v)
        return;
    userMode_ = v;
    emit AmbientChanged(kAmbientUserMode);
}

void WidgetSite::SetDisplayAsDefault(bool v)
{
    if (displayAsDefault_ == v)
        return;
    displayAsDefault_ = v;
    emit AmbientChanged(kAmbientDisplayAsDefault);
}

}  // namespace quorvane
