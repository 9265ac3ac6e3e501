/*
 * Draws the logo, white globe lines over an orange disc on a dark rounded tile. Sizes are scaled
 * from the box width with antialiasing, except 16 pixels, which comes from a fixed character grid.
 * DrawLogo and DrawLineGlobe both pass their globe rectangle to DrawGlobeLines. That function
 * clips to the disc and draws the equator, the central meridian, one ellipse for the side
 * meridians and, where there is room, two parallels. DrawLogo and DrawLineGlobe restore the
 * painter's state when they finish.
 */
#include "generators/pictures/logo.h"

#include "generators/pictures/palette.h"
#include "generators/pictures/pixels.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <map>

namespace quorvane::pictures {
namespace {

// A one-pixel line drawn through pixel centres stays one pixel wide.
double Snap(double v, double width)
{
    // Odd widths centre on half pixels and even widths on whole ones. With width 1, 10.3 becomes
    // 10.5; with width 2, it becomes 10.
    return std::lround(width) % 2 == 1 ? std::floor(v) + 0.5 : std::round(v);
}

void DrawGlobeLines(QPainter& p, const QRectF& globe, QColor ink, double width)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, width, Qt::SolidLine, Qt::FlatCap));
    const double r = globe.width() / 2;
    const double cx = Snap(globe.center().x(), width);
    const double cy = Snap(globe.center().y(), width);
    QPainterPath clip;
    clip.addEllipse(globe);
    p.save();
    p.setClipPath(clip);
    p.drawLine(QPointF(globe.left(), cy), QPointF(globe.right(), cy));  // equator
    p.drawLine(QPointF(cx, globe.top()), QPointF(cx, globe.bottom()));  // central meridian
    // A single ellipse, with horizontal radius 0.55 r and full vertical radius r, draws both side
    // meridians.
    const double meridian = r * 0.55;
    p.drawEllipse(QPointF(cx, cy), meridian, r);
    if (globe.width() >= 20) {
        // Two parallels, only where there is room for them.
        const double dy = std::round(r * 0.5);
        p.drawLine(QPointF(globe.left(), cy - dy), QPointF(globe.right(), cy - dy));
        p.drawLine(QPointF(globe.left(), cy + dy), QPointF(globe.right(), cy + dy));
    }
    p.restore();
}

}  // namespace

void DrawLogo(QPainter& p, const QRect& box)
{
    const double s = box.width();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kGreyDark));
    p.drawRoundedRect(QRectF(box), s * 0.2, s * 0.2);

    // For a 96-pixel box the inset is round(13.44) = 13, which leaves a 70-pixel globe; small
    // boxes keep at least 2 pixels of tile.
    const double inset = std::max(2.0, std::round(s * 0.14));
    const QRectF globe = QRectF(box).adjusted(inset, inset, -inset, -inset);
    p.setBrush(QColor(kOrange));
    p.drawEllipse(globe);
    // For 96 pixels, 96 / 28 = 3.43 rounds to 3. Below 42 pixels the width stays at 1.
    const double line = std::max(1.0, std::round(s / 28));
    DrawGlobeLines(p, globe, QColor(kWhite), line);
    p.restore();
}

QImage WindowIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    if (size == 16) {
        // Too small for curves to survive smoothing: the same logo, set pixel by pixel.
        // clang-format off
        const std::map<char, QRgb> ink = {
            {'K', kGreyDark},
            {'O', kOrange},
            {'W', kWhite},
        };
        // clang-format on
        PaintPixelRows(img, 0, 0,
                       {"..KKKKKKKKKKKK..", ".KKKKKKKKKKKKKK.", "KKKKKKKKKKKKKKKK", "KKKKKKKKKKKKKKKK",
                        "KKKKKKKKKKKKKKKK", "KKKKKKKKKKKKKKKK", "KKKKKKKKKKKKKKKK", "KKKKKKKKKKKKKKKK",
                        "KKKKKKKKKKKKKKKK", "KKKKKKKKKKKKKKKK", "KKKKKKKKKKKKKKKK", "KKKKKKKKKKKKKKKK",
                        "KKKKKKKKKKKKKKKK", "KKKKKKKKKKKKKKKK", ".KKKKKKKKKKKKKK.", "..KKKKKKKKKKKK.."},
                       ink);
        // The 12 x 12 globe grid starts at (2, 2), so it sits centred in the 16 x 16 tile.
        PaintPixelRows(img, 2, 2,
                       {"....OWWO....", "..OOWOOWOO..", ".OOWOOOOWOO.", ".OOWOOOOWOO.", "OOOWOOOOWOOO", "OOOWOOOOWOOO",
                        "WWWWWWWWWWWW", "OOOWOOOOWOOO", ".OOWOOOOWOO.", ".OOWOOOOWOO.", "..OOWOOWOO..", "....OWWO...."},
                       ink);
        return img;
    }
    QPainter p(&img);
    DrawLogo(p, img.rect());
    return img;
}

void DrawLineGlobe(QPainter& p, const QRect& box, QColor ink)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the strokes, which are centred on the rectangle's edge, inside
    // the box.
    const QRectF globe = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
    DrawGlobeLines(p, globe, ink, 1);
    p.setPen(QPen(ink, 1.5));
    p.drawEllipse(globe.adjusted(0.25, 0.25, -0.25, -0.25));
    p.restore();
}

}  // namespace quorvane::pictures
