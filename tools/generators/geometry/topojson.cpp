/*
 * Parses the JSON and checks that it is a Topology holding the named object. It then decodes every
 * arc into absolute positions, walks that object's geometry, and stitches each polygon ring from
 * arc indices. Any malformed part goes through Fail, which throws TopoJsonError with a "TopoJSON:
 * " prefix, so no partly built result is returned.
 */
#include "generators/geometry/topojson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace quorvane::pictures {
namespace {

[[noreturn]] void Fail(const QString& what)
{
    throw TopoJsonError(("TopoJSON: " + what).toStdString());
}

// The defaults are the identity; quantized is set only when the topology has a transform.
struct Transform {
    double scaleX = 1, scaleY = 1, translateX = 0, translateY = 0;
    bool quantized = false;
};

Transform ReadTransform(const QJsonObject& topology)
{
    Transform t;
    if (!topology.contains("transform"))
        return t;
    const QJsonObject tr = topology["transform"].toObject();
    const QJsonArray scale = tr["scale"].toArray();
    const QJsonArray translate = tr["translate"].toArray();
    if (scale.size() != 2 || translate.size() != 2)
        Fail("transform needs two scale and two translate values");
    t = {scale[0].toDouble(), scale[1].toDouble(), translate[0].toDouble(), translate[1].toDouble(), true};
    return t;
}

// Every arc in the topology is decoded, used or not. The running x and y restart at zero for each
// arc. With scale (0.5, 0.25) and translate (-180, -90), positions [10, 4] then [2, -2] give
// (-175, -89) and (-174, -89.5).
std::vector<Ring> DecodeArcs(const QJsonArray& arcs, const Transform& t)
{
    std::vector<Ring> out;
    out.reserve(arcs.size());
    for (const QJsonValue& arcValue : arcs) {
        const QJsonArray arc = arcValue.toArray();
        if (arc.size() < 2)
            Fail("an arc needs at least two positions");
        Ring points;
        points.reserve(arc.size());
        double x = 0, y = 0;
        for (const QJsonValue& posValue : arc) {
            const QJsonArray pos = posValue.toArray();
            if (pos.size() < 2 || !pos[0].isDouble() || !pos[1].isDouble())
                Fail("a position needs two numbers");
            if (t.quantized) {
                // Quantized positions are deltas from the previous one.
                x += pos[0].toDouble();
                y += pos[1].toDouble();
                points.emplace_back(x * t.scaleX + t.translateX, y * t.scaleY + t.translateY);
            } else {
                points.emplace_back(pos[0].toDouble(), pos[1].toDouble());
            }
        }
        out.push_back(std::move(points));
    }
    return out;
}

Ring StitchRing(const QJsonArray& indices, const std::vector<Ring>& arcs)
{
    Ring ring;
    for (const QJsonValue& v : indices) {
        if (!v.isDouble())
            Fail("an arc index must be a number");
        const int index = v.toInt();
        const bool reversed = index < 0;
        // A negative index is the bitwise complement of the arc it reverses: -1 is arc 0, -3 is
        // arc 2.
        const size_t arc = static_cast<size_t>(reversed ? ~index : index);
        if (arc >= arcs.size())
            Fail(QString("arc index %1 out of range").arg(index));
        Ring part = arcs[arc];
        if (reversed)
            std::reverse(part.begin(), part.end());
        // Consecutive arcs share their joining position.
        const auto from = ring.empty() ? part.begin() : part.begin() + 1;
        // A 3-position arc followed by a 4-position one gives 3 + 3 = 6 positions.
        ring.insert(ring.end(), from, part.end());
    }
    // An empty index list leaves the ring empty, which fails here too.
    if (ring.size() < 4 || ring.front() != ring.back())
        Fail("a ring must be closed and have at least four positions");
    return ring;
}

Polygon ReadPolygon(const QJsonArray& rings, const std::vector<Ring>& arcs)
{
    Polygon polygon;
    for (const QJsonValue& ring : rings)
        polygon.push_back(StitchRing(ring.toArray(), arcs));
    if (polygon.empty())
        Fail("a polygon without rings");
    return polygon;
}

// An explicit null type skips the geometry. A missing type reads as undefined, not null, so it
// reaches the empty-type failure below.
void ReadGeometry(const QJsonObject& g, const std::vector<Ring>& arcs, std::vector<Polygon>& out)
{
    if (g["type"].isNull())
        return;  // a feature without geometry
    const QString type = g["type"].toString();
    if (type == "GeometryCollection") {
        for (const QJsonValue& child : g["geometries"].toArray())
            ReadGeometry(child.toObject(), arcs, out);
    } else if (type == "Polygon") {
        out.push_back(ReadPolygon(g["arcs"].toArray(), arcs));
    } else if (type == "MultiPolygon") {
        // Each element of a MultiPolygon's arcs is one polygon's list of rings.
        for (const QJsonValue& p : g["arcs"].toArray())
            out.push_back(ReadPolygon(p.toArray(), arcs));
    } else if (type != "LineString" && type != "MultiLineString" && type != "Point" && type != "MultiPoint") {
        // Lines and points have no area to fill; anything else is not TopoJSON.
        Fail(type.isEmpty() ? QString("a geometry without type") : "unknown geometry type " + type);
    }
}

}  // namespace

std::vector<Polygon> ReadTopoJsonPolygons(const QByteArray& json, const QString& object)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (doc.isNull())
        Fail(error.errorString());
    const QJsonObject topology = doc.object();
    if (topology["type"].toString() != "Topology")
        Fail("not a Topology");
    const QJsonObject objects = topology["objects"].toObject();
    if (!objects.contains(object))
        Fail("no object named " + object);
    // Arcs are decoded before the geometry is read, so a bad arc fails even when the object does
    // not use it.
    const std::vector<Ring> arcs = DecodeArcs(topology["arcs"].toArray(), ReadTransform(topology));
    std::vector<Polygon> polygons;
    ReadGeometry(objects[object].toObject(), arcs, polygons);
    return polygons;
}

}  // namespace quorvane::pictures
