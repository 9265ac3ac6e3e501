#pragma once
// A point well inside a country's outline, for a marker to stand on.

#include "generators/geometry/topojson.h"

#include <QPointF>

#include <vector>

namespace quorvane {

// Area of the outer ring less its holes on an equal-area (sinusoidal)
// projection, in square degrees at the equator: a polygon far north does not
// outgrow a larger one near the equator as it would in plain degrees.
double EqualArea(const pictures::Polygon& polygon);

// The polygon of largest EqualArea; nullptr for none.
const pictures::Polygon* LargestPolygon(const std::vector<pictures::Polygon>& polygons);

// True when p lies inside the outer ring and outside every hole (even-odd).
bool InsidePolygon(const pictures::Polygon& polygon, const QPointF& p);

// The pole of inaccessibility: the point inside the polygon farthest from its
// edges, found by a best-first subdivision of its bounding box to within
// `precision` degrees. Distances count longitude shrunk by the cosine of the
// polygon's middle latitude, so a long country far north is not read as wide.
// A centroid can fall outside a curved or hollow country; this point cannot.
QPointF PoleOfInaccessibility(const pictures::Polygon& polygon, double precision = 0.01);

// The map shows whole degrees (its plotter rounds halves up). When p rounded
// that way falls outside the polygon, the whole-degree point inside it that is
// farthest from its edges, so the marker still lands on the country; p itself
// when the rounding is harmless or the polygon holds no whole-degree point.
QPointF OnMapGrid(const pictures::Polygon& polygon, const QPointF& p);

}  // namespace quorvane
