#pragma once
// The watched route as the route JSON a finished trace is kept in (app/map/route/route_json.h),
// each hop with its statistics added under "statistics" (round trips in milliseconds; null
// while unknown). A hop's "times_ms" stays empty: the watch keeps figures, not every probe.

#include <QByteArray>
#include <QString>

#include <string>

namespace quorvane {

class RouteWatchModel;

QByteArray RouteWatchJson(const QString& host, const RouteWatchModel& model, const std::string& databasePath);

}  // namespace quorvane
