/*
 * Lets arbitrary QPainter code draw on the surface image with its font and text colour; the
 * painter ends when it goes out of scope.
 */
#include "platform/surface/surface.h"

#include <QPainter>

namespace quorvane {

void Surface::PaintWith(const std::function<void(QPainter&)>& draw)
{
    if (IsEmpty() || !draw)
        return;
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font_);
    painter.setPen(QColor::fromRgb(ToPixel(textColor_)));
    draw(painter);
}

}  // namespace quorvane
