#pragma once
// Polygons of one object of a TopoJSON topology, in longitude/latitude degrees.

#include <QByteArray>
#include <QPointF>
#include <QString>

#include <stdexcept>
#include <vector>

namespace quorvane::pictures {

using Ring = std::vector<QPointF>;  // x longitude, y latitude; closed (last == first)
using Polygon = std::vector<Ring>;  // outer ring first, then holes

struct TopoJsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Decodes the Polygon and MultiPolygon geometries of `object` (alone or in a
// GeometryCollection): arcs quantized and delta-encoded under the topology's
// transform, or absolute when it has none; a negative arc index ~i is arc i
// reversed. Throws TopoJsonError on anything malformed.
std::vector<Polygon> ReadTopoJsonPolygons(const QByteArray& json, const QString& object);

}  // namespace quorvane::pictures
