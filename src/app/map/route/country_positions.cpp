#include "app/map/route/country_positions.h"

#include "locator/locator_error.h"

#include <sqlite3.h>

namespace quorvane::route {

std::map<QString, HopPlace> ReadCountryPositions(const std::string& databasePath)
{
    sqlite3* db = nullptr;
    sqlite3_stmt* rows = nullptr;
    const auto fail = [&](const std::string& reason) {
        sqlite3_finalize(rows);
        sqlite3_close(db);
        throw LocatorError(databasePath, reason);
    };
    if (sqlite3_open_v2(databasePath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        fail(db ? sqlite3_errmsg(db) : "cannot open");
    if (sqlite3_prepare_v2(db, "SELECT Code, Latitude, Longitude FROM CountryPosition", -1, &rows, nullptr)
        != SQLITE_OK)
        fail(sqlite3_errmsg(db));

    std::map<QString, HopPlace> positions;
    int rc;
    while ((rc = sqlite3_step(rows)) == SQLITE_ROW) {
        const auto* code = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
        const auto numeric = [&](int column) {
            const int type = sqlite3_column_type(rows, column);
            return type == SQLITE_FLOAT || type == SQLITE_INTEGER;
        };
        if (!code || !numeric(1) || !numeric(2))
            fail("a CountryPosition row without code or position");
        const QString key = QString::fromUtf8(code);
        positions[key] = HopPlace{key, sqlite3_column_double(rows, 1), sqlite3_column_double(rows, 2)};
    }
    if (rc != SQLITE_DONE)
        fail(sqlite3_errmsg(db));
    sqlite3_finalize(rows);
    sqlite3_close(db);
    return positions;
}

}  // namespace quorvane::route
