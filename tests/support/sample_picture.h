#pragma once
// A 16 x 16 picture for button looks: a blue disc with a green cross on the
// classic mask colour 0xC0C0C0, so masking shows.

#include <QColor>
#include <QImage>
#include <QPainter>

namespace quorvane::test {

inline QImage SampleGlobe16()
{
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter p(&img);
    p.setPen(QColor(0, 64, 128));
    p.setBrush(QColor(40, 140, 220));
    p.drawEllipse(1, 1, 13, 13);
    p.setPen(QColor(20, 120, 40));
    p.drawLine(3, 7, 12, 7);
    p.drawLine(7, 2, 7, 13);
    return img;
}

}  // namespace quorvane::test
