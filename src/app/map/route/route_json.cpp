/*
 * Serialises a RouteRecord as one JSON object. Each hop becomes an object from HopJson, to which
 * an optional caller callback then adds fields, and the record's data sets become a key-to-version
 * object. SaveRouteJson writes the indented document through WriteWholeFile and hands back its
 * text result.
 */
#include "app/map/route/route_json.h"

#include "platform/whole_file.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace quorvane::route {
namespace {

QJsonValue TextOrNull(const QString& text)
{
    // Empty text becomes JSON null, so unknown fields read as null rather than as "".
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

QJsonObject HopJson(const LocatedHop& hop)
{
    QJsonArray times;
    for (const std::optional<int>& t : hop.trace.timesMs)
        times.append(t ? QJsonValue(*t) : QJsonValue());
    const HopOwner& owner = hop.owner;
    return {
        {"hop", hop.number},
        {"address", TextOrNull(hop.trace.address)},
        {"name", TextOrNull(hop.trace.name)},
        {"times_ms", times},
        {"country_code", TextOrNull(owner.countryCode)},
        {"country", TextOrNull(owner.country)},
        {"asn", owner.asn ? QJsonValue(static_cast<qint64>(*owner.asn)) : QJsonValue()},
        {"organisation", TextOrNull(owner.organisation)},
        {"latitude", hop.place ? QJsonValue(hop.place->latitude) : QJsonValue()},
        {"longitude", hop.place ? QJsonValue(hop.place->longitude) : QJsonValue()},
    };
}

}  // namespace

QJsonObject RouteJson(const RouteRecord& route, const ExtraHopFields& extra)
{
    QJsonObject data;
    for (const DataSet& set : route.data)
        data.insert(QString::fromStdString(set.key), TextOrNull(QString::fromStdString(set.version)));
    QJsonArray hops;
    for (const LocatedHop& hop : route.hops) {
        QJsonObject object = HopJson(hop);
        // extra runs after HopJson, so it can replace the standard fields as well as add its own.
        if (extra)
            extra(hop, object);
        hops.append(object);
    }
    // An invalid finished time is written as the empty string, because that is what Qt's ISO
    // conversion gives for it.
    return {
        {"target", route.target},
        {"finished", route.finished.toString(Qt::ISODate)},
        {"data", data},
        {"hops", hops},
    };
}

QString SaveRouteJson(const QString& path, const RouteRecord& route, const ExtraHopFields& extra)
{
    return WriteWholeFile(path, QJsonDocument(RouteJson(route, extra)).toJson(QJsonDocument::Indented));
}

}  // namespace quorvane::route
