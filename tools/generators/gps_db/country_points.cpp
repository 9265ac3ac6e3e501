/*
 * Computes one interior point per country and stores the points in a SQLite table.
 * ComputeCountryPoints reads the list that maps ISO numeric ids to two-letter codes, then the
 * countries topology. For each code it takes the largest polygon, finds its pole of
 * inaccessibility adjusted by OnMapGrid, and brings the longitude back into -180..180. It also
 * records which listed codes have no outline and which features have no code.
 * WriteCountryPositions creates the table and fills it inside one transaction. AddCountryPositions
 * opens an existing database file, computes and writes the points, and closes the handle on each
 * path out.
 */
#include "country_points.h"

#include "country_outlines.h"
#include "inside_point.h"

#include <QFile>

#include <set>
#include <sqlite3.h>
#include <stdexcept>

namespace quorvane {
namespace {

// Always throws, naming the step that failed; SQLite's message is read from db when db is
// non-null.
[[noreturn]] void Fail(sqlite3* db, const char* step)
{
    throw std::runtime_error(std::string("CountryPosition: ") + step + ": "
                             + (db ? sqlite3_errmsg(db) : "no database"));
}

}  // namespace

CountryPoints ComputeCountryPoints(const std::string& countriesJsonPath, const std::string& isoJsonPath)
{
    // The ISO list is read first, so a missing list fails before the topology file is opened.
    const std::map<std::string, std::string> codes = ReadNumericCodes(isoJsonPath);
    QFile file(QString::fromStdString(countriesJsonPath));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(countriesJsonPath + ": " + file.errorString().toStdString());
    CountryOutlines outlines = ReadCountryOutlines(file.readAll(), QStringLiteral("countries"), codes);

    CountryPoints result;
    result.unmatched = std::move(outlines.unmatched);
    for (const auto& [code, polygons] : outlines.byCode) {
        // A null result skips the code without a point, yet the code is still in byCode, so it is
        // not listed in withoutOutline either.
        const pictures::Polygon* largest = LargestPolygon(polygons);
        if (!largest)
            continue;
        // The point lies in the ring's unwrapped coordinates and may pass ±180; the line below
        // maps 190 to -170 and -185 to 175.
        const QPointF p = OnMapGrid(*largest, PoleOfInaccessibility(*largest));
        // Back into -180..180 from a ring that reached past the meridian.
        const double longitude = p.x() > 180 ? p.x() - 360 : p.x() < -180 ? p.x() + 360 : p.x();
        // byCode is a std::map, so points come out ordered by code; y is the latitude.
        result.points.push_back({code, p.y(), longitude});
    }
    // Several numeric ids may map to one two-letter code; the set keeps each code once and in
    // order, so withoutOutline is sorted and has no repeats.
    std::set<std::string> listed;
    for (const auto& [numeric, code] : codes)
        listed.insert(code);
    for (const std::string& code : listed)
        if (!outlines.byCode.count(code))
            result.withoutOutline.push_back(code);
    return result;
}

void WriteCountryPositions(sqlite3* db, const std::vector<CountryPoint>& points)
{
    // CREATE TABLE has no IF NOT EXISTS, so a second run on the same file fails at "create". BEGIN
    // in the same call makes all the inserts one transaction.
    if (sqlite3_exec(db,
                     "CREATE TABLE CountryPosition(Code TEXT PRIMARY KEY, Latitude REAL, Longitude REAL);"
                     "BEGIN",
                     nullptr, nullptr, nullptr)
        != SQLITE_OK)
        Fail(db, "create");
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(db, "INSERT INTO CountryPosition VALUES(?1, ?2, ?3)", -1, &insert, nullptr) != SQLITE_OK)
        Fail(db, "prepare");
    for (const CountryPoint& p : points) {
        // SQLITE_STATIC binds without copying, which works because p.code outlives the step that
        // uses it.
        sqlite3_bind_text(insert, 1, p.code.data(), static_cast<int>(p.code.size()), SQLITE_STATIC);
        sqlite3_bind_double(insert, 2, p.latitude);
        sqlite3_bind_double(insert, 3, p.longitude);
        const int rc = sqlite3_step(insert);
        // Reset comes before the check so the statement can be bound again. On failure it is
        // finalized and the transaction rolled back before throwing.
        sqlite3_reset(insert);
        if (rc != SQLITE_DONE) {
            sqlite3_finalize(insert);
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            Fail(db, "insert");
        }
    }
    sqlite3_finalize(insert);
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail(db, "commit");
}

CountryPoints AddCountryPositions(const std::string& databasePath, const std::string& countriesJsonPath,
                                  const std::string& isoJsonPath)
{
    CountryPoints result = ComputeCountryPoints(countriesJsonPath, isoJsonPath);
    sqlite3* db = nullptr;
    // SQLITE_OPEN_READWRITE without SQLITE_OPEN_CREATE makes a missing file an error instead of
    // creating it. A handle may be returned even on failure, so its message is read and it is
    // closed.
    if (sqlite3_open_v2(databasePath.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        const std::string reason = db ? sqlite3_errmsg(db) : "cannot open";
        sqlite3_close(db);
        throw std::runtime_error(databasePath + ": " + reason);
    }
    // The handle is closed before the exception is rethrown, so it is not left open.
    try {
        WriteCountryPositions(db, result.points);
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
    return result;
}

std::string DescribeCountryPoints(const CountryPoints& result)
{
    // The codes part is always present, even with zero codes. The unmatched part appears only when
    // there are unmatched features, e.g. "…; 1 codes without an outline: BV; outlines without a
    // code: 'X'".
    std::string text = "CountryPosition: " + std::to_string(result.points.size()) + " countries; "
        + std::to_string(result.withoutOutline.size()) + " codes without an outline:";
    for (const std::string& code : result.withoutOutline)
        text += " " + code;
    if (!result.unmatched.empty()) {
        text += "; outlines without a code:";
        for (const std::string& name : result.unmatched)
            text += " '" + name + "'";
    }
    return text;
}

}  // namespace quorvane
