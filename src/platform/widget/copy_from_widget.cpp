#include "platform/widget/copy_from_widget.h"

#include "platform/checked.h"
#include "platform/surface/image_96dpi.h"

#include <QPainter>
#include <QWidget>

namespace quorvane {

void CopyFromWidget(Surface& to, int32_t dx, int32_t dy, int32_t w, int32_t h, QWidget* widget, int32_t sx, int32_t sy)
{
    if (widget == nullptr || to.IsEmpty() || w <= 0 || h <= 0)
        return;
    const QRect wanted =
        Rect{0, 0, widget->width(), widget->height()}.Intersect(Rect::FromSize(sx, sy, w, h)).ToQRect();
    if (wanted.isEmpty())
        return;
    // Where a widget is see-through (masked out), what shows there is what lies behind it: the
    // nearest unmasked ancestor, which paints the masked ones over itself as its children.
    QWidget* source = widget;
    QRect area = wanted;
    while (!source->mask().isEmpty() && source->parentWidget() != nullptr) {
        area.translate(source->pos());
        source = source->parentWidget();
    }
    QImage grabbed = Image96Dpi(area.width(), area.height());
    grabbed.fill(Qt::black);
    {
        QPainter painter(&grabbed);
        source->render(&painter, QPoint(0, 0), QRegion(area), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    to.CopyFrom(SaturateToInt32(dx + (int64_t{wanted.x()} - sx)), SaturateToInt32(dy + (int64_t{wanted.y()} - sy)),
                wanted.width(), wanted.height(), grabbed, 0, 0);
}

}  // namespace quorvane
