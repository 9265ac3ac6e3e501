// How a StyleButton follows its window: sizing and outline, showing and
// hiding, the captured backdrop of the Transparent look, and the end.
#include "controls/button/paint/shape.h"
#include "controls/button/style_button.h"
#include "platform/event_boundary.h"
#include "platform/widget/copy_from_widget.h"

#include <QCoreApplication>
#include <QResizeEvent>

namespace quorvane {

StyleButton::~StyleButton()
{
    st_.drawEnabled = false;
    backdrop_.reset();
    QObject::disconnect(fontConnection_);
    QObject::disconnect(ambientConnection_);
}

void StyleButton::resizeEvent(QResizeEvent* event)
{
    // The collapse of a capture must not touch the surface or the layout.
    if (capturingBackdrop_)
        return;
    ControlWidget::resizeEvent(event);
    AtEventBoundary([this] { HandleResize(); });
}

void StyleButton::HandleResize()
{
    if (capturingBackdrop_)
        return;
    st_.geom.clientWidth = width();
    st_.geom.clientHeight = height();
    st_.geom.innerRect = InnerRectFor(st_.props.buttonType, st_.geom.clientWidth, st_.geom.clientHeight);
    CalcTextRects();
    SetOutline(OutlineFor(st_.props.buttonType, st_.geom.clientWidth, st_.geom.clientHeight));
    if (st_.geom.clientHeight != 0)
        Redraw(LookState::Up, true);
}

void StyleButton::showEvent(QShowEvent* event)
{
    ControlWidget::showEvent(event);
    AtEventBoundary([this] { Show(); });
}

void StyleButton::hideEvent(QHideEvent* event)
{
    ControlWidget::hideEvent(event);
    st_.drawEnabled = false;
}

void StyleButton::Show()
{
    if (st_.props.buttonType == ButtonType::Transparent) {
        // Made once, at the size of this moment; it is never resized.
        if (!backdrop_)
            backdrop_ = std::make_unique<Surface>(st_.geom.clientWidth, st_.geom.clientHeight, 0);
        if (!CaptureBackdrop())
            return;
    }
    st_.drawEnabled = true;
    SetColors();
    Redraw(LookState::Up, true);
}

bool StyleButton::CaptureBackdrop()
{
    // Every step may fail on its own; the capture goes on and always ends.
    auto attempt = [](auto&& step) { AtEventBoundary(step); };
    QPointer<StyleButton> self(this);
    // Normally clientHeight; before the first show Qt holds resize
    // notifications back, and the widget's own height is the one to restore.
    const int height = this->height();
    capturingBackdrop_ = true;
    // Collapsed, the button no longer covers what the parent paints.
    attempt([&] { resize(width(), 0); });
    // The one yield: pending events run, the parent repaints what we uncovered.
    attempt([] { QCoreApplication::processEvents(); });
    if (!self)
        return false;
    attempt([&] {
        QWidget* parent = parentWidget();
        if (!parent || !site_ || !backdrop_)
            return;
        CopyFromWidget(*backdrop_, 0, 0, st_.geom.clientWidth, st_.geom.clientHeight, parent, site_->Left(),
                       site_->Top());
    });
    attempt([&] { resize(width(), height); });
    capturingBackdrop_ = false;
    return true;
}

}  // namespace quorvane
