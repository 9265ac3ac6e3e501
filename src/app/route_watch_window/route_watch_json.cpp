#include "app/route_watch_window/route_watch_json.h"

#include "app/map/route/country_positions.h"
#include "app/map/route/route_json.h"
#include "app/route_watch_window/route_watch_model.h"
#include "locator/data_sets.h"
#include "locator/locator_error.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>
#include <optional>

namespace quorvane {
namespace {

QJsonValue Number(const std::optional<double>& value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QJsonObject Statistics(const HopStatistics& s)
{
    return {{QStringLiteral("sent"), static_cast<qint64>(s.Sent())},
            {QStringLiteral("lost"), static_cast<qint64>(s.TimedOut())},
            {QStringLiteral("lost_percent"), Number(s.LostPercent())},
            {QStringLiteral("last_ms"), Number(s.LastMs())},
            {QStringLiteral("average_ms"), Number(s.AverageMs())},
            {QStringLiteral("best_ms"), Number(s.BestMs())},
            {QStringLiteral("worst_ms"), Number(s.WorstMs())},
            {QStringLiteral("stddev_ms"), Number(s.StdDevMs())}};
}

route::LocatedHop Located(const HopRow& row, const RouteWatchModel& model,
                          const std::map<QString, route::HopPlace>& positions)
{
    route::TraceHop trace;
    trace.number = row.ttl;
    trace.address = QString::fromStdString(row.lastAddress);
    for (const HopAddress& known : row.addresses)
        if (known.address == row.lastAddress)
            trace.name = QString::fromStdString(known.name);
    const HopPlace& place = model.Place(row.lastAddress);
    // A special-purpose block has a name but is no country.
    const route::HopOwner owner{place.code, place.code.isEmpty() ? QString() : place.name, place.asNumber,
                                place.organisation};
    std::optional<route::HopPlace> at;
    if (const auto found = positions.find(place.code); !place.code.isEmpty() && found != positions.end())
        at = found->second;
    return route::LocatedHop(row.ttl, at, trace, owner);
}

}  // namespace

QByteArray RouteWatchJson(const QString& host, const RouteWatchModel& model, const std::string& databasePath)
{
    route::RouteRecord record;
    record.target = host;
    record.finished = QDateTime::currentDateTime();
    std::map<QString, route::HopPlace> positions;
    try {
        record.data = ReadDataSets(databasePath);
        positions = route::ReadCountryPositions(databasePath);
    } catch (const LocatorError&) {
        // Without the database the hops are written without data sets and places.
    }
    const RouteStatistics& route = model.Statistics();
    for (const HopRow& row : route.Hops())
        record.hops.push_back(Located(row, model, positions));
    const auto statistics = [&route](const route::LocatedHop& hop, QJsonObject& object) {
        const HopRow& row = route.Hops().at(static_cast<size_t>(hop.number - 1));
        object.insert(QStringLiteral("statistics"), Statistics(row.statistics));
    };
    return QJsonDocument(route::RouteJson(record, statistics)).toJson(QJsonDocument::Indented);
}

}  // namespace quorvane
