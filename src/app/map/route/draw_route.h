#pragma once
// The traced route drawn over the world map (721 x 360): thin lines in hop
// order, then a small filled circle with a 1-pixel outline per country, then
// the hop numbers beside each circle. No antialiasing. While loss is measured
// the circles take its colours and a legend sits in the map's bottom-left
// corner.

#include "app/map/route/route_layout.h"
#include "app/map/route/route_loss.h"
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

// The worst loss measured among the marker's hops (NaN, a figure that cannot
// be trusted, counts as the worst); none when none of them was measured.
std::optional<double> WorstLoss(const RouteMarker& marker, const std::vector<HopLoss>& losses);

// The circle's fill: kMarkerFill without losses; else the band of the worst
// loss among the marker's hops, kUnmeasuredFill when none of them was measured.
ColorValue MarkerFill(const RouteMarker& marker, const std::vector<HopLoss>& losses);

// The legend's box on a map of this size, in the surface's current font.
Rect LossLegendBox(const Surface& map);

// What the pointer resting on a marker shows: a line per hop, "Hop 3:
// 87.128.2.1 · Germany (DE) · AS3320 Deutsche Telekom AG", with " · 12.5 % lost"
// where loss was measured.
QString MarkerToolTip(const RouteMarker& marker, const std::vector<HopLoss>& losses);

// The marker under a map pixel, the last drawn (topmost) first; none off every circle.
const RouteMarker* MarkerAt(const RouteLayout& layout, const QPoint& pixel);

void DrawRoute(Surface& map, const RouteLayout& layout, const std::vector<HopLoss>& losses = {});

}  // namespace quorvane::route
