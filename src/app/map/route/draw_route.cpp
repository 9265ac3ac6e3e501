/*
 * Draws a located route onto a map Surface and answers the pointer's and screen reader's questions
 * about it. DrawRoute paints the lines, then the circles filled by MarkerFill, then the labels
 * placed by LabelBoxes, then, while losses exist, a legend placed by LossLegendBox. Label
 * placement and the legend measure text in the surface's current font, so DrawRoute sets LabelFont
 * before measuring and afterwards restores the caller's font and text colour. MarkerAt and
 * MarkerToolTip serve the tooltip, and WorstLoss feeds both the fills and the spoken description.
 */
#include "app/map/route/draw_route.h"

#include "platform/surface/fonts.h"
#include "platform/surface/surface.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace quorvane::route {
namespace {

constexpr TextFlags kLabelFlags = kTextSingleLine | kTextNoPrefix;
constexpr int kLabelGap = 2;  // between circle and label
constexpr LossBand kBands[] = {LossBand::None, LossBand::Low, LossBand::Medium, LossBand::High};
constexpr int kLegendMargin = 4;  // from the map's edges, and inside the box
constexpr int kLegendRowGap = 1;

QString LegendTitle()
{
    return QStringLiteral("Packet loss");
}

int LegendRowHeight(const Surface& map)
{
    // Each row fits the taller of a text line and a circle, plus a one-pixel gap; the title's
    // height stands for every row's.
    return std::max(map.TextExtent(LegendTitle()).height, kMarkerDiameter) + kLegendRowGap;
}

void DrawLossLegend(Surface& map)
{
    const Rect box = LossLegendBox(map);
    map.FillRect(box, kLabelHalo);
    map.FrameRect(box, kMarkerOutline);
    const int row = LegendRowHeight(map);
    const int left = box.left + kLegendMargin;
    int top = box.top + kLegendMargin;
    map.SetTextColor(kLabelText);
    map.DrawText(LegendTitle(), Rect{left, top, box.right, top + row}, kLabelFlags);
    // A title row comes first, then one row per band in kBands order: a circle in that band's fill
    // with its text to the right.
    for (const LossBand band : kBands) {
        top += row;
        const QPoint centre(left + kMarkerDiameter / 2, top + row / 2);
        map.DrawEllipse(MarkerBox(centre), kMarkerOutline, BandFill(band), 1);
        map.DrawText(BandText(band), Rect{left + kMarkerDiameter + kLabelGap, top, box.right, top + row}, kLabelFlags);
    }
}

}  // namespace

std::optional<double> WorstLoss(const RouteMarker& marker, const std::vector<HopLoss>& losses)
{
    std::optional<double> worst;
    for (const LocatedHop& hop : marker.members) {
        const std::optional<double> lost = LossOf(losses, hop.number, hop.trace.address);
        // A hop's loss replaces the current worst when nothing is held yet, when the loss is NaN,
        // or when it is larger, unless a NaN is already held, so the first NaN sticks: 5, NaN, 80
        // gives NaN; 5, 80 gives 80. Hops with no measured loss are skipped.
        if (lost && (!worst || std::isnan(*lost) || *lost > *worst) && !(worst && std::isnan(*worst)))
            worst = lost;
    }
    return worst;
}

ColorValue MarkerFill(const RouteMarker& marker, const std::vector<HopLoss>& losses)
{
    // Empty losses means nothing was measured at all, so every marker keeps the plain fill rather
    // than kUnmeasuredFill.
    if (losses.empty())
        return kMarkerFill;
    const std::optional<double> worst = WorstLoss(marker, losses);
    return worst ? BandFill(BandOf(*worst)) : kUnmeasuredFill;
}

Rect LossLegendBox(const Surface& map)
{
    int width = map.TextExtent(LegendTitle()).width;
    for (const LossBand band : kBands)
        width = std::max(width, kMarkerDiameter + kLabelGap + map.TextExtent(BandText(band)).width);
    // There is one row for the title and one per band, five in all.
    const int height = LegendRowHeight(map) * (1 + static_cast<int>(std::size(kBands)));
    // The top subtracts the margin below the box and the box's own two inner margins, so the box
    // ends kLegendMargin above the map's bottom: with a 360-high map and 13-pixel rows, height is
    // 65, top is 360 - 4 - 65 - 8 = 283, and the box is 73 high.
    return Rect::FromSize(kLegendMargin, map.Height() - kLegendMargin - height - 2 * kLegendMargin,
                          width + 2 * kLegendMargin, height + 2 * kLegendMargin);
}

QString MarkerToolTip(const RouteMarker& marker, const std::vector<HopLoss>& losses)
{
    QStringList lines;
    for (const LocatedHop& hop : marker.members) {
        const HopOwner& owner = hop.owner;
        QStringList parts{hop.trace.address};
        // Without a country name the bare code is used, and that code may itself be empty.
        parts << (owner.country.isEmpty() ? owner.countryCode
                                          : QStringLiteral("%1 (%2)").arg(owner.country, owner.countryCode));
        // trimmed drops the trailing space when the organisation is empty, leaving just "AS3320".
        parts << (owner.asn ? QStringLiteral("AS%1 %2").arg(*owner.asn).arg(owner.organisation).trimmed()
                            : QStringLiteral("no AS known"));
        if (const std::optional<double> lost = LossOf(losses, hop.number, hop.trace.address))
            parts << QStringLiteral("%1 % lost").arg(PercentText(*lost));
        lines << QStringLiteral("Hop %1: %2").arg(hop.number).arg(parts.join(QStringLiteral(" · ")));
    }
    return lines.join(u'\n');
}

const RouteMarker* MarkerAt(const RouteLayout& layout, const QPoint& pixel)
{
    // The search runs from the last marker back, because later circles are drawn over earlier
    // ones. The box test is half-open, so the right and bottom edges are excluded.
    for (auto m = layout.markers.rbegin(); m != layout.markers.rend(); ++m) {
        const Rect box = MarkerBox(m->pixel);
        if (pixel.x() >= box.left && pixel.x() < box.right && pixel.y() >= box.top && pixel.y() < box.bottom)
            return &*m;
    }
    return nullptr;
}

QFont LabelFont()
{
    return ControlFont(QStringLiteral("MS Sans Serif"), 7);
}

Rect MarkerBox(const QPoint& pixel)
{
    // r is 3, which puts the marker's pixel in the middle column and row of the 7-pixel box.
    constexpr int r = kMarkerDiameter / 2;
    return Rect::FromSize(pixel.x() - r, pixel.y() - r, kMarkerDiameter, kMarkerDiameter);
}

std::vector<Rect> LabelBoxes(const Surface& map, const RouteLayout& layout)
{
    const auto overlaps = [](const Rect& a, const Rect& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    // Every circle is taken before any label is placed, so a label avoids even the circles of
    // markers later in the list.
    std::vector<Rect> taken;
    for (const RouteMarker& marker : layout.markers)
        taken.push_back(MarkerBox(marker.pixel));
    std::vector<Rect> boxes;
    for (const RouteMarker& marker : layout.markers) {
        const TextSize size = map.TextExtent(marker.label);
        const Rect circle = MarkerBox(marker.pixel);
        const int middleTop = marker.pixel.y() - size.height / 2;
        const int middleLeft = marker.pixel.x() - size.width / 2;
        // The side labels are centred vertically on the marker's pixel, and the labels above and
        // below are centred horizontally. For example, a 10 x 8 label at pixel (100, 50) tries
        // left 106, top 46 first.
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
        // The right-hand fallback is recorded as taken even when it overlaps or leaves the map, so
        // later labels still avoid it.
        taken.push_back(chosen);
        boxes.push_back(chosen);
    }
    return boxes;
}

void DrawRoute(Surface& map, const RouteLayout& layout, const std::vector<HopLoss>& losses)
{
    // Lines first: each ends under a circle, which also covers the end pixel
    // a line leaves out.
    for (const RouteSegment& segment : layout.segments)
        map.DrawLine(segment.from.x(), segment.from.y(), segment.to.x(), segment.to.y(), kRouteLine);
    for (const RouteMarker& marker : layout.markers)
        map.DrawEllipse(MarkerBox(marker.pixel), kMarkerOutline, MarkerFill(marker, losses), 1);

    // The caller's font and text colour are saved so that drawing done after this call is
    // unaffected.
    const QFont oldFont = map.Font();
    const ColorValue oldText = map.TextColor();
    map.SetFont(LabelFont());
    // The boxes are measured after LabelFont is set so that they fit the drawn text; boxes[i]
    // belongs to markers[i].
    const std::vector<Rect> boxes = LabelBoxes(map, layout);
    for (size_t i = 0; i < boxes.size(); ++i) {
        const RouteMarker& marker = layout.markers[i];
        const Rect& box = boxes[i];
        // A one-pixel halo keeps the numbers readable over land, sea and lines.
        map.SetTextColor(kLabelHalo);
        // The halo is the label drawn four times, shifted one pixel each way in white, before the
        // black label is drawn in place.
        for (const QPoint offset : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
            map.DrawText(
                marker.label,
                Rect{box.left + offset.x(), box.top + offset.y(), box.right + offset.x(), box.bottom + offset.y()},
                kLabelFlags);
        map.SetTextColor(kLabelText);
        map.DrawText(marker.label, box, kLabelFlags);
    }
    // The legend appears only when there are both losses and at least one marker.
    if (!losses.empty() && !layout.markers.empty())
        DrawLossLegend(map);
    map.SetTextColor(oldText);
    map.SetFont(oldFont);
}

}  // namespace quorvane::route
