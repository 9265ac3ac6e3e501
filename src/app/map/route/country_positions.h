#pragma once
// The countries' positions that the route's markers stand on: table
// CountryPosition(Code, Latitude, Longitude) of GPS.db.

#include "app/map/route/route_layout.h"
#include "locator/database_path.h"

#include <QString>

#include <map>
#include <string>

namespace quorvane::route {

// Every row, by code. Opens the file read-only for this call alone. Throws
// LocatorError when the file, the table or a row cannot be read (a null or
// non-numeric position counts as unreadable).
std::map<QString, HopPlace> ReadCountryPositions(const std::string& databasePath = DefaultDatabasePath());

}  // namespace quorvane::route
