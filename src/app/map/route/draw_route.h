#pragma once
// The traced route drawn over the world map (721 x 360): thin lines in hop
// order, then a small filled circle with a 1-pixel outline per country, then
// the hop numbers beside each circle. No antialiasing.

#include "app/map/route/route_layout.h"
#include "platform/colors.h"
#include "platform/surface/rect.h"

#include <QFont>

#include <vector>

namespace quorvane {
class Surface;
}

namespace quorvane::route {

// The crosshair is dark blue and red with a white dot, the land green and the
// sea light blue: the route keeps clear of all of them.
inline constexpr ColorValue kRouteLine = Rgb(128, 0, 128);
inline constexpr ColorValue kMarkerFill = Rgb(255, 204, 0);
inline constexpr ColorValue kMarkerOutline = Rgb(0, 0, 0);
inline constexpr ColorValue kLabelText = Rgb(0, 0, 0);
inline constexpr ColorValue kLabelHalo = Rgb(255, 255, 255);
inline constexpr int kMarkerDiameter = 7;

// The labels' font: small, so they crowd the map as little as they can.
QFont LabelFont();

// The circle's box, centred on the marker's pixel.
Rect MarkerBox(const QPoint& pixel);

// Where each marker's label goes, in the surface's current font: right of its
// circle, else left, above or below it, whichever first stays on the map and
// clear of every circle and of the labels placed before; right when none does.
std::vector<Rect> LabelBoxes(const Surface& map, const RouteLayout& layout);

void DrawRoute(Surface& map, const RouteLayout& layout);

}  // namespace quorvane::route
