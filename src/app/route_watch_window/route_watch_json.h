#pragma once
// The watched route as JSON: the route, one object per hop with its address, name, country
// and AS, and the hop's statistics added (round trips in milliseconds; null while unknown).

#include <QByteArray>
#include <QString>

namespace quorvane {

class RouteWatchModel;

QByteArray RouteWatchJson(const QString& host, const RouteWatchModel& model);

}  // namespace quorvane
