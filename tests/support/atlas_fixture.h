/*
 * Loads the committed world-atlas country file once per test program, along with the positions
 * ComputeCountryPoints derives from it. Tests read both through RealAtlas. Point finds one
 * country's position by its code.
 */
#pragma once
// The committed country outlines and the positions computed from them, loaded
// once per test program.

#include "generators/gps_db/country_outlines.h"
#include "generators/gps_db/country_points.h"

#include <QFile>

#include <stdexcept>

namespace quorvane::test {

inline const std::string kCountriesJson = QUORVANE_SOURCE_DIR "/data/world-atlas/countries-50m.json";
inline const std::string kIsoCountryList = "/usr/share/iso-codes/json/iso_3166-1.json";

struct Atlas {
    CountryPoints points;
    CountryOutlines outlines;

    // Searches the points in order and returns the first match. Returns nullptr when no point has
    // that code.
    const CountryPoint* Point(const std::string& code) const
    {
        for (const CountryPoint& p : points.points)
            if (p.code == code)
                return &p;
        return nullptr;
    }
};

inline const Atlas& RealAtlas()
{
    // This static is built on the first call only. If the file cannot be opened, the exception
    // escapes this call, and by the language rules the next call tries again.
    static const Atlas atlas = [] {
        QFile file(QString::fromStdString(kCountriesJson));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(kCountriesJson + ": cannot open");
        return Atlas{
            ComputeCountryPoints(kCountriesJson, kIsoCountryList),
            ReadCountryOutlines(file.readAll(), QStringLiteral("countries"), ReadNumericCodes(kIsoCountryList))};
    }();
    return atlas;
}

}  // namespace quorvane::test
