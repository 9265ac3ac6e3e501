/*
 * Keeps a retained Surface the size of the widget and derives the widget's mask from three pieces
 * of state: the outline, the region of visible pixels and the back style. Each setter records its
 * piece and then calls ApplyMask, which rebuilds the whole mask from all three, so the order of
 * setter calls does not matter. paintEvent only copies the exposed part of the surface to the
 * screen.
 */
#include "platform/widget/control_widget.h"

#include "platform/widget/transparency_mask.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

namespace quorvane {

ControlWidget::ControlWidget(QWidget* parent) : QWidget(parent)
{
    // The surface covers every pixel, so Qt need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The surface starts at the construction size; later changes come through resizeEvent or
    // through the size check in DrawingSurface.
    surface_.Resize(width(), height());
}

ControlWidget::~ControlWidget() = default;

Surface& ControlWidget::DrawingSurface()
{
    // Hidden widgets get no resize event until they are shown, so the size is checked and
    // corrected on each access.
    if (surface_.Width() != width() || surface_.Height() != height())
        surface_.Resize(width(), height());
    return surface_;
}

void ControlWidget::SetOutline(std::optional<Region> outline)
{
    outline_ = std::move(outline);
    ApplyMask();
}

void ControlWidget::SetTransparencyMask(const QImage& image, ColorValue maskColor)
{
    visiblePixels_ = VisiblePixels(image, maskColor);
    hasTransparencyMask_ = true;
    ApplyMask();
}

void ControlWidget::ClearTransparencyMask()
{
    visiblePixels_ = QRegion();
    hasTransparencyMask_ = false;
    ApplyMask();
}

void ControlWidget::SetBackStyle(int style)
{
    backStyle_ = style;
    ApplyMask();
}

void ControlWidget::ApplyMask()
{
    // With back style 1 the recorded visible pixels are kept but ignored, so switching back to 0
    // restores them without reading the image again.
    const bool seeThrough = hasTransparencyMask_ && backStyle_ == 0;
    if (!outline_ && !seeThrough) {
        clearMask();
        return;
    }
    // Without an outline the whole widget is the start; if the mask colour covers every pixel, the
    // intersection is empty and the off-widget pixel below takes its place.
    QRegion shown = outline_ ? outline_->ToQRegion() : QRegion(rect());
    if (seeThrough)
        shown &= visiblePixels_;
    // Qt takes an empty mask as "no mask"; a pixel outside the widget keeps
    // a fully see-through control see-through.
    if (shown.isEmpty())
        shown = QRegion(-1, -1, 1, 1);
    setMask(shown);
}

void ControlWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    // The surface and the widget share coordinates, so the same rectangle serves as both source
    // and target.
    painter.drawImage(area, DrawingSurface().Image(), area);
}

void ControlWidget::resizeEvent(QResizeEvent* event)
{
    surface_.Resize(event->size().width(), event->size().height());
    QWidget::resizeEvent(event);
}

}  // namespace quorvane
