/*
 * Turns a list of located hops into map markers and the segments between them. LayOutRoute gives
 * each country code one marker, placed at the MapPixel of the first hop seen with that code, and
 * adds a segment whenever one placed hop and the next placed hop sit on different markers. A
 * second pass sorts each marker's hops by number, drops repeated numbers and builds the label with
 * HopLabel.
 */
#include "app/map/route/route_layout.h"

#include "app/map/plotter/map_plotter.h"

#include <QStringList>

#include <algorithm>

namespace quorvane::route {

QPoint MapPixel(double latitude, double longitude)
{
    // The plotter's own rounding, so a marker and the crosshair at the same place agree.
    const int lon = RoundHalfUp(longitude);
    const int lat = RoundHalfUp(latitude);
    // Longitude 12.5 rounds to 13, so x = 360 + 26 = 386; -180 would give 0 by the formula and is
    // set to 1 instead.
    const int x = lon == -180 ? 1 : 360 + 2 * lon;
    // Latitude 45 gives y = 180 - 90 = 90; -90 would give 360 by the formula and is set to 359
    // instead.
    const int y = lat == -90 ? 359 : 180 - 2 * lat;
    return {x, y};
}

QString HopLabel(const std::vector<int>& hops)
{
    QStringList runs;
    for (size_t i = 0; i < hops.size();) {
        size_t end = i;
        // A run grows while each next number is exactly one more. For {3, 4, 5, 7} the run stops
        // at 5 and gives "3–5", then 7 stands alone. A repeated number ends a run.
        while (end + 1 < hops.size() && hops[end + 1] == hops[end] + 1)
            ++end;
        runs << (end == i ? QString::number(hops[i]) : QStringLiteral("%1\u2013%2").arg(hops[i]).arg(hops[end]));
        i = end + 1;
    }
    return runs.join(QStringLiteral(", "));
}

RouteLayout LayOutRoute(const std::vector<LocatedHop>& hops)
{
    RouteLayout layout;
    std::optional<size_t> previous;  // marker of the last placed hop
    for (const LocatedHop& hop : hops) {
        if (!hop.place)
            continue;
        // Linear search by code. A later hop of the same country joins this marker and keeps its
        // pixel, even if that hop's own coordinates differ.
        auto marker = std::find_if(layout.markers.begin(), layout.markers.end(),
                                   [&](const RouteMarker& m) { return m.code == hop.place->code; });
        if (marker == layout.markers.end()) {
            layout.markers.push_back(
                {hop.place->code, MapPixel(hop.place->latitude, hop.place->longitude), {}, {}, {}});
            // push_back can reallocate and invalidate the old end iterator, so the marker's
            // iterator is taken again.
            marker = layout.markers.end() - 1;
        }
        marker->members.push_back(hop);
        const size_t index = static_cast<size_t>(marker - layout.markers.begin());
        // A segment is added only when the marker changes. Hops in countries A, A, B, A give the
        // segments A→B and B→A.
        if (previous && *previous != index)
            layout.segments.push_back({layout.markers[*previous].pixel, marker->pixel});
        previous = index;
    }
    for (RouteMarker& marker : layout.markers) {
        auto& m = marker.members;
        const auto byNumber = [](const LocatedHop& a, const LocatedHop& b) { return a.number < b.number; };
        // The sort is stable, so std::unique keeps the first hop of each number in its original
        // order.
        std::stable_sort(m.begin(), m.end(), byNumber);
        m.erase(std::unique(m.begin(), m.end(),
                            [](const LocatedHop& a, const LocatedHop& b) { return a.number == b.number; }),
                m.end());
        for (const LocatedHop& hop : m)
            marker.hops.push_back(hop.number);
        marker.label = HopLabel(marker.hops);
    }
    return layout;
}

}  // namespace quorvane::route
