/*
 * Turns a typed latitude and longitude into map pixels for the crosshair and the dot.
 * TrackCoordinates reads each text through ReadCoordinate, which rounds with RoundHalfUp.
 * PlotCoordinates then scales the whole degrees by the map's pixels per degree and moves Line4,
 * Line3, the dot's left and its top, in that order. The integer steps use checked 16-bit helpers,
 * so an overflow throws partway and leaves the later markers where they were.
 */
#include "app/map/plotter/map_plotter.h"

#include "platform/checked.h"

#include <cmath>
#include <stdexcept>

namespace quorvane {

int16_t RoundHalfUp(double value)
{
    const double t = std::floor(value + 0.5);
    const double down = std::floor(value);
    // Keeps the result at floor(value) or the next integer: 2.5 gives t = 3 and down = 2, so 3;
    // -2.5 gives t = -2 and down = -3, so -2.
    const double r = down >= t ? down : down + 1;
    // The range test is negated so that NaN, which fails every comparison, throws as well as
    // values beyond 16 bits.
    if (!(r >= INT16_MIN && r <= INT16_MAX))
        throw OverflowError("Overflow: " + std::to_string(value) + " does not round into 16 bits");
    return static_cast<int16_t>(r);
}

QString PlotCoordinates(MapMarkers& map, int16_t& longitude, int16_t& latitude)
{
    const double sw = map.ScaleWidth();
    const double sh = map.ScaleHeight();
    const int16_t cx = RoundToInt16(RoundHalfEven(sw) / 2);
    const int16_t cy = RoundToInt16(RoundHalfEven(sh) / 2);
    // These are whole pixels per degree: 721 / 360 and 360 / 180 both come to 2 on the 721 x 360
    // map.
    const int16_t h = RoundToInt16(sw / 360);
    const int16_t m = RoundToInt16(sh / 180);

    int16_t x;
    // Western longitudes count from the left edge, not from the centre: -10 gives 2 * (180 - 10) =
    // 340.
    if (longitude > 0)
        x = Add16(cx, Mul16(h, longitude));
    else if (longitude == 0)
        x = cx;
    else if (longitude == -180)
        x = 1;  // not 0: the left edge as the map was drawn
    else
        x = Mul16(h, Sub16(180, Neg16(longitude)));
    longitude = x;

    int16_t y;
    // Northern latitudes count down from the top: 45 gives 2 * (90 - 45) = 90, and -45 gives 2 *
    // (90 + 45) = 270.
    if (latitude > 0)
        y = Mul16(m, Sub16(90, latitude));
    else if (latitude == 0)
        y = cy;
    else if (latitude == -90)
        y = RoundToInt16(sh - 1);  // 360 would lie below the last row
    else
        y = Mul16(m, Add16(90, Neg16(latitude)));
    latitude = y;

    map.SetLine4X(x);
    map.SetLine3Y(y);
    map.SetShape1Left(Sub16(x, 2));
    map.SetShape1Top(Sub16(y, 4));
    return QStringLiteral("%1,%2").arg(x).arg(y);
}

int16_t ReadCoordinate(const QString& text, QChar positive, QChar negative, const QLocale& locale)
{
    QString number = text;
    bool negate = false;
    if (!text.isEmpty()) {
        const QChar last = text.back().toLower();
        if (last == positive.toLower() || last == negative.toLower()) {
            number.chop(1);
            negate = last == negative.toLower();
        }
    }
    QLocale reader = locale;
    // With this option, "1,000" fails to read in an English locale instead of giving 1000.
    reader.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = reader.toDouble(number.trimmed(), &ok);
    if (!ok)
        throw std::invalid_argument("not a number");
    return RoundHalfUp(negate ? -value : value);
}

QString TrackCoordinates(MapMarkers& map, const QString& latitudeText, const QString& longitudeText,
                         const QLocale& locale)
{
    // A step that fails is skipped; the coordinate keeps its 0.
    auto read = [&](const QString& text, QChar positive, QChar negative) -> int16_t {
        try {
            return ReadCoordinate(text, positive, negative, locale);
        } catch (const std::exception&) {
            // An empty or unreadable box therefore plots at 0.
            return 0;
        }
    };
    int16_t latitude = read(latitudeText, u'n', u's');
    int16_t longitude = read(longitudeText, u'e', u'w');
    return PlotCoordinates(map, longitude, latitude);
}

}  // namespace quorvane
