/*
 * Rekeys the locator's CountryPosition rows by code as QString for the route's markers; when a
 * code repeats, the last row read wins.
 */
#include "app/map/route/country_positions.h"

#include "locator/gps_tables.h"

namespace quorvane::route {

std::map<QString, HopPlace> ReadCountryPositions(const std::string& databasePath)
{
    std::map<QString, HopPlace> positions;
    for (const CountryPosition& row : quorvane::ReadCountryPositions(databasePath)) {
        const QString code = QString::fromStdString(row.code);
        positions[code] = HopPlace{code, row.latitude, row.longitude};
    }
    return positions;
}

}  // namespace quorvane::route
