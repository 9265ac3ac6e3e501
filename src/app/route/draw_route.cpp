#include "app/route/draw_route.h"

#include "platform/surface/fonts.h"
#include "platform/surface/surface.h"

namespace quorvane::route {
namespace {

constexpr TextFlags kLabelFlags = kTextSingleLine | kTextNoPrefix;
constexpr int kLabelGap = 2;  // between circle and label

}  // namespace

Rect MarkerBox(const QPoint& pixel)
{
    constexpr int r = kMarkerDiameter / 2;
    return Rect::FromSize(pixel.x() - r, pixel.y() - r, kMarkerDiameter, kMarkerDiameter);
}

Rect LabelBox(const Surface& map, const RouteMarker& marker)
{
    const TextSize size = map.TextExtent(marker.label);
    const Rect circle = MarkerBox(marker.pixel);
    int left = circle.right + kLabelGap;
    if (left + size.width > map.Width())
        left = circle.left - kLabelGap - size.width;
    return Rect::FromSize(left, marker.pixel.y() - size.height / 2, size.width, size.height);
}

void DrawRoute(Surface& map, const RouteLayout& layout)
{
    for (const RouteSegment& segment : layout.segments) {
        map.DrawLine(segment.from.x(), segment.from.y(), segment.to.x(), segment.to.y(), kRouteLine);
        // The line leaves out its end point; the end is under a marker anyway,
        // but not when the marker sits half off the map.
        map.SetPixel(segment.to.x(), segment.to.y(), kRouteLine);
    }
    for (const RouteMarker& marker : layout.markers)
        map.DrawEllipse(MarkerBox(marker.pixel), kMarkerOutline, kMarkerFill, 1);

    const QFont oldFont = map.Font();
    const ColorValue oldText = map.TextColor();
    map.SetFont(ControlFont(QStringLiteral("MS Sans Serif"), 7));
    for (const RouteMarker& marker : layout.markers) {
        const Rect box = LabelBox(map, marker);
        // A one-pixel halo keeps the numbers readable over land, sea and lines.
        map.SetTextColor(kLabelHalo);
        for (const QPoint offset : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
            map.DrawText(marker.label, Rect::FromSize(box.left + offset.x(), box.top + offset.y(),
                                                      static_cast<int32_t>(box.Width()), static_cast<int32_t>(box.Height())),
                         kLabelFlags);
        map.SetTextColor(kLabelText);
        map.DrawText(marker.label, box, kLabelFlags);
    }
    map.SetTextColor(oldText);
    map.SetFont(oldFont);
}

}  // namespace quorvane::route
