#include "app/map/route/draw_route.h"

#include "platform/surface/fonts.h"
#include "platform/surface/surface.h"

#include <algorithm>

namespace quorvane::route {
namespace {

constexpr TextFlags kLabelFlags = kTextSingleLine | kTextNoPrefix;
constexpr int kLabelGap = 2;  // between circle and label

}  // namespace

QFont LabelFont()
{
    return ControlFont(QStringLiteral("MS Sans Serif"), 7);
}

Rect MarkerBox(const QPoint& pixel)
{
    constexpr int r = kMarkerDiameter / 2;
    return Rect::FromSize(pixel.x() - r, pixel.y() - r, kMarkerDiameter, kMarkerDiameter);
}

std::vector<Rect> LabelBoxes(const Surface& map, const RouteLayout& layout)
{
    const auto overlaps = [](const Rect& a, const Rect& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    std::vector<Rect> taken;
    for (const RouteMarker& marker : layout.markers)
        taken.push_back(MarkerBox(marker.pixel));
    std::vector<Rect> boxes;
    for (const RouteMarker& marker : layout.markers) {
        const TextSize size = map.TextExtent(marker.label);
        const Rect circle = MarkerBox(marker.pixel);
        const int middleTop = marker.pixel.y() - size.height / 2;
        const int middleLeft = marker.pixel.x() - size.width / 2;
        const Rect candidates[] = {
            Rect::FromSize(circle.right + kLabelGap, middleTop, size.width, size.height),
            Rect::FromSize(circle.left - kLabelGap - size.width, middleTop, size.width, size.height),
            Rect::FromSize(middleLeft, circle.top - kLabelGap - size.height, size.width, size.height),
            Rect::FromSize(middleLeft, circle.bottom + kLabelGap, size.width, size.height),
        };
        Rect chosen = candidates[0];
        for (const Rect& candidate : candidates) {
            const bool onMap = candidate.left >= 0 && candidate.top >= 0 && candidate.right <= map.Width()
                && candidate.bottom <= map.Height();
            if (onMap
                && std::none_of(taken.begin(), taken.end(), [&](const Rect& t) { return overlaps(candidate, t); })) {
                chosen = candidate;
                break;
            }
        }
        taken.push_back(chosen);
        boxes.push_back(chosen);
    }
    return boxes;
}

void DrawRoute(Surface& map, const RouteLayout& layout)
{
    // Lines first: each ends under a circle, which also covers the end pixel
    // a line leaves out.
    for (const RouteSegment& segment : layout.segments)
        map.DrawLine(segment.from.x(), segment.from.y(), segment.to.x(), segment.to.y(), kRouteLine);
    for (const RouteMarker& marker : layout.markers)
        map.DrawEllipse(MarkerBox(marker.pixel), kMarkerOutline, kMarkerFill, 1);

    const QFont oldFont = map.Font();
    const ColorValue oldText = map.TextColor();
    map.SetFont(LabelFont());
    const std::vector<Rect> boxes = LabelBoxes(map, layout);
    for (size_t i = 0; i < boxes.size(); ++i) {
        const RouteMarker& marker = layout.markers[i];
        const Rect& box = boxes[i];
        // A one-pixel halo keeps the numbers readable over land, sea and lines.
        map.SetTextColor(kLabelHalo);
        for (const QPoint offset : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
            map.DrawText(
                marker.label,
                Rect{box.left + offset.x(), box.top + offset.y(), box.right + offset.x(), box.bottom + offset.y()},
                kLabelFlags);
        map.SetTextColor(kLabelText);
        map.DrawText(marker.label, box, kLabelFlags);
    }
    map.SetTextColor(oldText);
    map.SetFont(oldFont);
}

}  // namespace quorvane::route
