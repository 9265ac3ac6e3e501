#pragma once
// Where the traced route goes on the GPS page's map: one marker per country,
// lines between them in hop order. Pure: no widgets, no drawing.

#include "app/map/route/trace_hops.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace quorvane::route {

struct HopPlace {
    QString code;  // two-letter country code
    double latitude = 0;
    double longitude = 0;
};

// Who holds an address, as the locator answers: empty and none where it has no answer.
struct HopOwner {
    QString countryCode;
    QString country;
    std::optional<uint32_t> asn;
    QString organisation;
};

struct LocatedHop {
    LocatedHop(int n = 0, std::optional<HopPlace> at = std::nullopt, TraceHop printed = {}, HopOwner by = {})
        : number(n), place(std::move(at)), trace(std::move(printed)), owner(std::move(by))
    {}

    int number = 0;
    // None for an unanswered hop, a special-purpose address or one the
    // locator could not place: such hops are left off the map.
    std::optional<HopPlace> place;
    TraceHop trace;  // the hop as the trace printed it (number as above)
    HopOwner owner;
};

struct RouteMarker {
    QString code;
    QPoint pixel;  // map pixel of the country's position
    std::vector<int> hops;  // ascending
    QString label;  // HopLabel(hops)
    std::vector<LocatedHop> members;  // the hops themselves, as `hops`
};

struct RouteSegment {
    QPoint from;
    QPoint to;
};

struct RouteLayout {
    std::vector<RouteMarker> markers;  // in the order their countries are first reached
    std::vector<RouteSegment> segments;  // in hop order
};

// The map pixel of a position exactly as the GPS page's plotter places its
// crosshair on the 721 x 360 map: each coordinate rounded to a whole degree,
// halves up; x = 360 + 2 * longitude (1 for -180), y = 180 - 2 * latitude
// (359 for -90). Throws OverflowError for a coordinate that is no number.
QPoint MapPixel(double latitude, double longitude);

// "3" for one hop; a run of consecutive hop numbers as "3–5" (en dash), runs
// joined by ", ": {3, 4, 5, 7} -> "3–5, 7", {3, 7} -> "3, 7", {3, 4} -> "3–4".
QString HopLabel(const std::vector<int>& hops);

// Hops of one country share its marker, wherever on the route they lie. A
// segment joins each placed hop's marker to the next placed hop's, skipping the
// hops in between that have no place; hops in the same country add no segment.
// A segment is always the straight line between the two pixels, so a route
// across the ±180° meridian crosses the whole map.
RouteLayout LayOutRoute(const std::vector<LocatedHop>& hops);

}  // namespace quorvane::route
