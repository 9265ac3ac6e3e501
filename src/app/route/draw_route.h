#pragma once
// The traced route drawn over the world map (721 x 360): thin lines in hop
// order, then a small filled circle with a 1-pixel outline per country, then
// the hop numbers beside each circle. No antialiasing.

#include "app/route/route_layout.h"
#include "platform/colors.h"
#include "platform/surface/rect.h"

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

// The circle's box, centred on the marker's pixel.
Rect MarkerBox(const QPoint& pixel);

// Where the label goes: right of the circle, or left of it when it would run
// off the map's right edge; vertically centred on the pixel.
Rect LabelBox(const Surface& map, const RouteMarker& marker);

void DrawRoute(Surface& map, const RouteLayout& layout);

}  // namespace quorvane::route
