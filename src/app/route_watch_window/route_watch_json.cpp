/*
 * Builds the watched route as an indented JSON document holding the host, the target, the
 * completed rounds and one object per hop. A hop object joins the row's last address, that
 * address's name from the row's known addresses, its place from the model, and the row's
 * statistics. Absent values are written as null rather than left out, so every hop has the same
 * keys.
 */
#include "app/route_watch_window/route_watch_json.h"

#include "app/route_watch_window/route_watch_model.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace quorvane {
namespace {

QJsonValue Number(const std::optional<double>& value)
{
    // An unset optional becomes JSON null, so the key stays present.
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QJsonValue TextOrNull(const QString& text)
{
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

QJsonObject Statistics(const HopStatistics& s)
{
    // The counts are cast to qint64 so they go through QJsonValue's 64-bit integer constructor.
    return {{QStringLiteral("sent"), static_cast<qint64>(s.Sent())},
            {QStringLiteral("lost"), static_cast<qint64>(s.TimedOut())},
            {QStringLiteral("lost_percent"), Number(s.LostPercent())},
            {QStringLiteral("last_ms"), Number(s.LastMs())},
            {QStringLiteral("average_ms"), Number(s.AverageMs())},
            {QStringLiteral("best_ms"), Number(s.BestMs())},
            {QStringLiteral("worst_ms"), Number(s.WorstMs())},
            {QStringLiteral("stddev_ms"), Number(s.StdDevMs())}};
}

QJsonObject Hop(const HopRow& row, const RouteWatchModel& model)
{
    QJsonObject hop{{QStringLiteral("hop"), row.ttl}};
    QString name;
    // If several known addresses match, the last one's name wins. No match leaves the name empty,
    // which is written as null.
    for (const HopAddress& known : row.addresses)
        if (known.address == row.lastAddress)
            name = QString::fromStdString(known.name);
    const HopPlace& place = model.Place(row.lastAddress);
    hop.insert(QStringLiteral("address"), TextOrNull(QString::fromStdString(row.lastAddress)));
    hop.insert(QStringLiteral("name"), TextOrNull(name));
    hop.insert(QStringLiteral("country"), TextOrNull(place.code));
    hop.insert(QStringLiteral("country_name"), TextOrNull(place.name));
    hop.insert(QStringLiteral("asn"), place.asNumber ? QJsonValue(static_cast<qint64>(*place.asNumber))
                                                     : QJsonValue(QJsonValue::Null));
    // The organisation follows the AS number: without one it is null, and with one it is written
    // even when empty.
    hop.insert(QStringLiteral("organisation"), place.asNumber ? QJsonValue(place.organisation)
                                                              : QJsonValue(QJsonValue::Null));
    hop.insert(QStringLiteral("statistics"), Statistics(row.statistics));
    return hop;
}

}  // namespace

QByteArray RouteWatchJson(const QString& host, const RouteWatchModel& model)
{
    const RouteStatistics& route = model.Statistics();
    QJsonArray hops;
    for (const HopRow& row : route.Hops())
        hops.append(Hop(row, model));
    QJsonObject root{{QStringLiteral("host"), host}};
    // Without a header the target is null, while the host is always written as given.
    root.insert(QStringLiteral("target"), route.Header() ? QJsonValue(QString::fromStdString(route.Header()->target))
                                                         : QJsonValue(QJsonValue::Null));
    root.insert(QStringLiteral("rounds"), static_cast<qint64>(route.CompletedRounds()));
    root.insert(QStringLiteral("hops"), hops);
    // Indented output keeps a saved file readable.
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

}  // namespace quorvane
