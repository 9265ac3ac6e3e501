#pragma once
// The pointing-hand cursor of the menu hot areas and the links: 32 x 32,
// black outline, white fill, the tip of the index finger on the hot spot.

#include <QImage>
#include <QPoint>

namespace quorvane::pictures {

constexpr int kCursorSize = 32;
constexpr QPoint kCursorHotSpot{7, 1};

QImage PointingHandCursor();

}  // namespace quorvane::pictures
