#pragma once
// A finished trace's hops placed on the map: each address located, each
// country at its position.

#include "app/route/route_layout.h"
#include "app/route/trace_hops.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>

namespace quorvane::route {

// The two-letter code of an address (IPv4 or IPv6); the empty text for a
// special-purpose address or one the database does not hold.
using CountryOfAddress = std::function<QString(const QString& address)>;

// One LocatedHop per hop, in order. A hop stays without a place when it was
// unanswered, its address has no country, or its country has no position.
// Failures of countryOf propagate.
std::vector<LocatedHop> LocateHops(const std::vector<TraceHop>& hops, const CountryOfAddress& countryOf,
                                   const std::map<QString, HopPlace>& positions);

}  // namespace quorvane::route
