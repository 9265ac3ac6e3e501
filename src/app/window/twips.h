#pragma once
// The layout tables are in twips; the window and its controls in pixels.

#include <QPoint>
#include <QRect>

namespace quorvane {

inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips)
{
    return twips / kTwipsPerPixel;
}
constexpr QPoint TwipsPoint(int x, int y)
{
    return QPoint(TwipsToPixels(x), TwipsToPixels(y));
}
// A (left, top, width, height) rectangle in twips.
constexpr QRect TwipsToPixels(const QRect& twips)
{
    return QRect(TwipsToPixels(twips.x()), TwipsToPixels(twips.y()), TwipsToPixels(twips.width()),
                 TwipsToPixels(twips.height()));
}

}  // namespace quorvane
