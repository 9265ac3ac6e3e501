#pragma once
// A route people can keep: one JSON object a program can read.
//
// {"target": "far.example.jp", "finished": "2026-12-13T10:42:07+01:00",
//  "data": {"country": "2.3.2026061719", "asn": "...", ...},
//  "hops": [{"hop": 3, "address": "87.128.2.1", "name": null, "times_ms": [9, null, 9],
//            "country_code": "DE", "country": "Germany", "asn": 3320,
//            "organisation": "Deutsche Telekom AG", "latitude": 51.2, "longitude": 10.4}, ...]}
//
// What is unknown is null: the name of a bare address, a lost probe's time, the
// owner of an address the locator has no answer for, the position of a hop
// left off the map. "<1 ms" is written as 0.

#include "app/map/route/route_layout.h"
#include "locator/data_sets.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <vector>

namespace quorvane::route {

struct RouteRecord {
    QString target;  // as typed
    QDateTime finished;
    std::vector<DataSet> data;  // written as key -> version
    std::vector<LocatedHop> hops;
};

// Adds a caller's own fields to a hop's object (the route watch: its statistics).
using ExtraHopFields = std::function<void(const LocatedHop& hop, QJsonObject& object)>;

QJsonObject RouteJson(const RouteRecord& route, const ExtraHopFields& extra = {});

// Writes RouteJson to `path`, indented, UTF-8. An existing file is replaced
// only once the new one is whole. Returns the empty text on success, else why
// it failed.
QString SaveRouteJson(const QString& path, const RouteRecord& route, const ExtraHopFields& extra = {});

}  // namespace quorvane::route
