/*
 * Turns a TopoJSON country collection into polygons keyed by two-letter code, using the
 * numeric-to-code map that ReadNumericCodes builds. Each geometry is matched to a code and cut out
 * into a topology of its own that holds only its arcs. ReadTopoJsonPolygons decodes it, and each
 * ring is made continuous across ±180° and closed over a pole. Geometries without a code go to
 * unmatched, by name or by id when unnamed.
 */
#include "country_outlines.h"

#include "generators/geometry/continuous_ring.h"
#include "iso_country_list.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace quorvane {
namespace {

// Features the source leaves without a numeric id although registries use a
// code for them.
const std::map<QString, std::string> kCodeByName = {{QStringLiteral("Kosovo"), "XK"}};

// Arc indices of a geometry's nested "arcs" arrays renumbered into `used`,
// keeping the sign convention (~i is arc i reversed).
QJsonArray RenumberArcs(const QJsonArray& arcs, std::map<int, int>& used, QJsonArray& subset, const QJsonArray& allArcs)
{
    // New numbers follow first appearance and match positions in subset: [[7, -4, 7]] gives subset
    // [arc 7, arc 3] and [[0, -2, 0]].
    QJsonArray out;
    for (const QJsonValue& v : arcs) {
        if (v.isArray()) {
            out.append(RenumberArcs(v.toArray(), used, subset, allArcs));
            continue;
        }
        if (!v.isDouble())
            throw pictures::TopoJsonError("TopoJSON: an arc index must be a number");
        const int index = v.toInt();
        const int arc = index < 0 ? ~index : index;
        // used.size() is read before the insert, so a new arc gets the next free number.
        auto [at, added] = used.try_emplace(arc, static_cast<int>(used.size()));
        if (added)
            subset.append(arc < allArcs.size() ? allArcs[arc] : QJsonValue());
        out.append(index < 0 ? ~at->second : at->second);
    }
    return out;
}

// One geometry as a topology of its own, holding only the arcs it uses, so the
// picture generator's decoder reads it unchanged.
QByteArray SingleGeometryTopology(const QJsonObject& topology, QJsonObject geometry)
{
    const QJsonArray allArcs = topology["arcs"].toArray();
    std::map<int, int> used;
    QJsonArray subset;
    const QJsonValue arcs = geometry["arcs"];
    if (arcs.isArray())
        geometry["arcs"] = RenumberArcs(arcs.toArray(), used, subset, allArcs);
    // The geometry is stored under the name "g", which ReadCountryOutlines passes to the decoder.
    QJsonObject single{{"type", "Topology"}, {"arcs", subset}, {"objects", QJsonObject{{"g", geometry}}}};
    // The transform is copied unchanged. Decoded deltas restart with each arc, so moving arcs to
    // new indices leaves their positions the same.
    if (topology.contains("transform"))
        single["transform"] = topology["transform"];
    return QJsonDocument(single).toJson(QJsonDocument::Compact);
}

}  // namespace

std::map<std::string, std::string> ReadNumericCodes(const std::string& isoJsonPath)
{
    std::map<std::string, std::string> codes;
    for (const QJsonValue& entry : ReadIsoCountryList(isoJsonPath)) {
        const QJsonObject country = entry.toObject();
        const QString numeric = country.value(QStringLiteral("numeric")).toString();
        const QString code = country.value(QStringLiteral("alpha_2")).toString();
        // Entries lacking either field are skipped, and a repeated numeric code keeps the last
        // entry.
        if (!numeric.isEmpty() && !code.isEmpty())
            codes[numeric.toStdString()] = code.toStdString();
    }
    return codes;
}

CountryOutlines ReadCountryOutlines(const QByteArray& topojson, const QString& object,
                                    const std::map<std::string, std::string>& numericToCode)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(topojson, &error);
    if (doc.isNull())
        throw pictures::TopoJsonError("TopoJSON: " + error.errorString().toStdString());
    const QJsonObject topology = doc.object();
    const QJsonObject collection = topology["objects"].toObject()[object].toObject();
    if (collection["type"].toString() != "GeometryCollection")
        throw pictures::TopoJsonError("TopoJSON: no geometry collection named " + object.toStdString());

    CountryOutlines out;
    for (const QJsonValue& value : collection["geometries"].toArray()) {
        const QJsonObject geometry = value.toObject();
        const QString name = geometry["properties"].toObject()["name"].toString();
        // Ids are text ("004") in the source; a number would lose its zeros.
        const QJsonValue id = geometry["id"];
        std::string code;
        // Only a text id is looked up by number, and only a geometry without a text id falls back
        // to kCodeByName. A text id missing from the map therefore stays unmatched.
        if (const auto known = numericToCode.find(id.toString().toStdString());
            id.isString() && known != numericToCode.end())
            code = known->second;
        else if (const auto named = kCodeByName.find(name); !id.isString() && named != kCodeByName.end())
            code = named->second;
        if (code.empty()) {
            out.unmatched.push_back(name.isEmpty() ? id.toVariant().toString().toStdString() : name.toStdString());
            continue;
        }
        std::vector<pictures::Polygon> polygons =
            pictures::ReadTopoJsonPolygons(SingleGeometryTopology(topology, geometry), QStringLiteral("g"));
        // operator[] makes or reuses the code's list, so several geometries with one code
        // accumulate.
        auto& into = out.byCode[code];
        for (pictures::Polygon& polygon : polygons) {
            for (pictures::Ring& ring : polygon)
                ring = pictures::ClosedOverPole(pictures::ContinuousRing(ring));
            into.push_back(std::move(polygon));
        }
    }
    return out;
}

}  // namespace quorvane
