// Mouse, keyboard, focus and access-key input of a StyleButton: the events it
// raises to its host, in their order, and the up and down looks they lead to.
// Every event argument is a reference; the button goes on with what the
// host's handler left in it.
#include "controls/button/input_codes.h"
#include "controls/button/style_button.h"
#include "controls/button/style_button_accessible.h"
#include "platform/checked.h"
#include "platform/event_boundary.h"
#include "platform/widget/key_codes.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <string>

namespace quorvane {

namespace {

constexpr int16_t kKeySpace = 32;
constexpr int16_t kKeyLeft = 37;
constexpr int16_t kKeyUp = 38;
constexpr int16_t kKeyRight = 39;
constexpr int16_t kKeyDown = 40;

// The last press and the last key are kept in 8 bits: a value a handler
// left outside them is an overflow, never a wrapped byte.
uint8_t KeepByte(int16_t value, const char* what)
{
    try {
        return ToByte(value);
    } catch (const OverflowError& e) {
        throw OverflowError(std::string(what) + ": " + e.what());
    }
}

// Enter and Escape belong to the host window (its default and cancel keys).
bool IsHostKey(int qtKey)
{
    return qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter || qtKey == Qt::Key_Escape;
}

// Back, forward and the other extra buttons belong to the window system
// (history, paging): they neither press nor click the button.
constexpr Qt::MouseButtons kActingButtons = Qt::LeftButton | Qt::RightButton | Qt::MiddleButton;

bool Acts(const QMouseEvent* event)
{
    return (kActingButtons & event->button()) != 0;
}

struct MouseArgs {
    MouseArgs(const QMouseEvent* event, Qt::MouseButtons buttons)
        : button(MouseButtonFromQt(buttons)), shift(ShiftStateFromQt(event->modifiers())),
          x(static_cast<float>(event->position().x())), y(static_cast<float>(event->position().y()))
    {}
    int16_t button;
    int16_t shift;
    float x;
    float y;
};

struct KeyArgs {
    explicit KeyArgs(const QKeyEvent* event)
        : keyCode(static_cast<int16_t>(KeyCodeFromQt(event->key()))), shift(ShiftStateFromQt(event->modifiers()))
    {}
    int16_t keyCode;
    int16_t shift;
};

}  // namespace

void StyleButton::InitInput()
{
    // Tab and a click both give it the focus.
    setFocusPolicy(Qt::StrongFocus);
    // Moves with no button held reach the hover logic only while tracked.
    setMouseTracking(true);
    probe_ = std::make_unique<PointerProbe>();
    InstallButtonAccessibility();
}

void StyleButton::SetPointerProbe(std::unique_ptr<PointerProbe> probe)
{
    probe_ = probe ? std::move(probe) : std::make_unique<PointerProbe>();
}

void StyleButton::ConnectAccessKey()
{
    QObject::disconnect(accessKeyConnection_);
    if (site_)
        accessKeyConnection_ = connect(site_, &ControlSite::AccessKeyPressed, this,
                                       [this](QChar) { AtEventBoundary([this] { AccessKeyClick(); }); });
}

// --- Mouse ---------------------------------------------------------------------------

bool StyleButton::Contains(QPoint pos) const
{
    return rect().contains(pos) && (mask().isEmpty() || mask().contains(pos));
}

void StyleButton::RaisePress(int16_t button, int16_t shift, float x, float y)
{
    QPointer<StyleButton> self(this);
    emit MouseDown(button, shift, x, y);
    if (!self)
        return;
    st_.lastMouseButton = KeepByte(button, "MouseDown Button");
    if (button != kRightButton)
        Redraw(LookState::Down, false);
}

void StyleButton::mousePressEvent(QMouseEvent* event)
{
    if (!Acts(event))
        return event->ignore();
    AtEventBoundary([&] {
        // The first button of a gesture is the one whose release can click.
        if ((event->buttons() & kActingButtons) == event->button()) {
            clickButton_ = event->button();
            afterDoubleClick_ = false;
        }
        const MouseArgs a(event, event->button());
        RaisePress(a.button, a.shift, a.x, a.y);
    });
}

void StyleButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!Acts(event))
        return event->ignore();
    AtEventBoundary([&] {
        // It takes the place of the second press, so its release clicks nothing.
        clickButton_ = event->button();
        afterDoubleClick_ = true;
        // Qt's grab of the pressed button brings the release here.
        if (st_.lastMouseButton == kLeftButton)
            RaisePress(kLeftButton, 0, 0.0f, 0.0f);
    });
}

void StyleButton::mouseMoveEvent(QMouseEvent* event)
{
    AtEventBoundary([&] {
        MouseArgs a(event, event->buttons());
        QPointer<StyleButton> self(this);
        emit MouseMove(a.button, a.shift, a.x, a.y);
        if (self)
            TrackHover(a.button);
    });
}

void StyleButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (!Acts(event))
        return event->ignore();
    AtEventBoundary([&] {
        const bool ending = event->button() == clickButton_;
        const bool click = ending && !afterDoubleClick_ && Contains(event->position().toPoint());
        if (ending) {
            clickButton_ = Qt::NoButton;
            afterDoubleClick_ = false;
        }
        MouseArgs a(event, event->button());
        QPointer<StyleButton> self(this);
        emit MouseUp(a.button, a.shift, a.x, a.y);
        if (!self)
            return;
        if (a.button != kRightButton)
            Redraw(LookState::Up, false);
        if (click)
            MouseClick();
    });
}

// --- Clicks ----------------------------------------------------------------------------

void StyleButton::MouseClick()
{
    if (st_.lastMouseButton != kLeftButton || !st_.props.enabled)
        return;
    RaiseClick(true);
}

void StyleButton::AccessKeyClick()
{
    st_.lastMouseButton = kLeftButton;
    MouseClick();
}

void StyleButton::RaiseClick(bool force)
{
    // A direct write: no change notice, and the writer's repaint is not wanted.
    if (st_.props.checkBoxBehaviour) {
        st_.props.value = !st_.props.value;
        AnnounceChecked(this);
    }
    Redraw(LookState::Up, force);
    // The host's handler may take long; the up look shows before it starts.
    repaint();
    QPointer<StyleButton> self(this);
    emit Click();
    // A modal window opened by the handler took the leave event while the
    // pointer was still here; where the pointer went meanwhile, no other came.
    if (self && awaitingMouseOut_ && !IsMouseOver())
        EndHover();
}

// --- Keys ------------------------------------------------------------------------------

void StyleButton::keyPressEvent(QKeyEvent* event)
{
    if (IsHostKey(event->key()))
        event->ignore();
    QPointer<StyleButton> self(this);
    AtEventBoundary([&] {
        const KeyArgs a(event);
        KeyDownAction(a.keyCode, a.shift);
    });
    // The character follows as its own event, whatever became of the key.
    const QString text = event->text();
    for (const QChar c : text) {
        if (!self)
            return;
        AtEventBoundary([&] {
            auto keyAscii = static_cast<int16_t>(c.unicode());
            emit KeyPress(keyAscii);
        });
    }
}

void StyleButton::KeyDownAction(int16_t keyCode, int16_t shift)
{
    QPointer<StyleButton> self(this);
    emit KeyDown(keyCode, shift);
    if (!self)
        return;
    st_.lastKeyCode = KeepByte(keyCode, "KeyDown KeyCode");
    switch (keyCode) {
    case kKeySpace: Redraw(LookState::Down, false); break;
    case kKeyLeft:
    case kKeyUp: MoveFocus(false); break;
    case kKeyRight:
    case kKeyDown: MoveFocus(true); break;
    default: break;
    }
}

void StyleButton::MoveFocus(bool forward)
{
    if (site_)
        site_->SimulateTab(forward);
    else
        focusNextPrevChild(forward);
}

void StyleButton::keyReleaseEvent(QKeyEvent* event)
{
    if (IsHostKey(event->key()))
        event->ignore();
    // A held key repeats its press only; X11 pairs each repeat with a release.
    if (event->isAutoRepeat())
        return;
    AtEventBoundary([&] {
        KeyArgs a(event);
        QPointer<StyleButton> self(this);
        emit KeyUp(a.keyCode, a.shift);
        if (self && st_.lastKeyCode == kKeySpace && a.keyCode == kKeySpace)
            RaiseClick(false);
    });
}

// --- Focus -----------------------------------------------------------------------------

void StyleButton::focusInEvent(QFocusEvent* event)
{
    ControlWidget::focusInEvent(event);
    AtEventBoundary([&] {
        st_.hasFocus = true;
        Redraw(st_.lastState, true);
    });
}

void StyleButton::focusOutEvent(QFocusEvent* event)
{
    ControlWidget::focusOutEvent(event);
    AtEventBoundary([&] {
        st_.hasFocus = false;
        Redraw(st_.lastState, true);
    });
}

}  // namespace quorvane
