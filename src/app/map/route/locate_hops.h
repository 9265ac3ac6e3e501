#pragma once
// A finished trace's hops placed on the map: each address located, each
// country at its position.

#include "app/map/route/route_layout.h"
#include "app/map/route/trace_hops.h"
#include "locator/database_path.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>

namespace quorvane {
class Locator;
}

namespace quorvane::route {

// The two-letter code of an address (IPv4 or IPv6); the empty text for a
// special-purpose address or one the database does not hold.
using CountryOfAddress = std::function<QString(const QString& address)>;
// The country (code and name) and AS of an address; empty fields where the
// locator has none.
using OwnerOfAddress = std::function<HopOwner(const QString& address)>;

// One LocatedHop per hop, in order, each with its owner. A hop stays without
// a place when it was unanswered, its address has no country, or its country
// has no position. Failures of ownerOf propagate.
std::vector<LocatedHop> LocateHops(const std::vector<TraceHop>& hops, const OwnerOfAddress& ownerOf,
                                   const std::map<QString, HopPlace>& positions);
// The same with the country code alone.
std::vector<LocatedHop> LocateHops(const std::vector<TraceHop>& hops, const CountryOfAddress& countryOf,
                                   const std::map<QString, HopPlace>& positions);

// countryOf backed by the locator: the code of a country answer; the empty
// text for a special-purpose block, an address the database does not hold or a
// text that is no address. Failures of the database propagate (LocatorError).
CountryOfAddress LocatorCountryOf(Locator& locator);
// ownerOf backed by the locator (FindWithAs): a country answer's code and name,
// and the AS wherever one holds the address.
OwnerOfAddress LocatorOwnerOf(Locator& locator);

// A finished trace's output (the Trace box's text) located against GPS.db:
// ReadTraceHops, then each hop's country and AS through the locator and its position
// from the CountryPosition table. Throws LocatorError when the file cannot
// answer.
std::vector<LocatedHop> LocateTrace(const QString& traceOutput,
                                    const std::string& databasePath = DefaultDatabasePath());

}  // namespace quorvane::route
