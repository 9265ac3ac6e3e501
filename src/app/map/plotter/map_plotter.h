#pragma once
// The GPS page's plotter: a typed latitude and longitude, rounded to whole
// degrees, become the crosshair and the dot on the world map. Every step works
// in 16-bit integers and throws OverflowError where a result leaves them.

#include <QLocale>
#include <QString>

#include <cstdint>

namespace quorvane {

// floor(value + 0.5): halves go up (2.5 -> 3, -2.5 -> -2). Throws
// OverflowError outside 16 bits and for NaN or infinities.
int16_t RoundHalfUp(double value);

// What the plotter moves: the map's scale and its three markers, in map pixels.
class MapMarkers {
public:
    virtual ~MapMarkers() = default;
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;
    virtual void SetLine4X(int16_t x) = 0;  // the vertical line, both ends
    virtual void SetLine3Y(int16_t y) = 0;  // the horizontal line, both ends
    virtual void SetShape1Left(int16_t left) = 0;
    virtual void SetShape1Top(int16_t top) = 0;
};

// Moves the markers to the point and returns "x,y". On return the arguments
// hold x and y. A failing step throws and leaves the later steps undone.
QString PlotCoordinates(MapMarkers& map, int16_t& longitude, int16_t& latitude);

// One coordinate as typed: the number, or the number and a hemisphere letter
// as its last character (`positive` or `negative`, either case; the negative
// one negates before rounding). Blanks around the number and a sign are
// allowed; the decimal separator is the locale's, group separators are not.
// Throws (std::invalid_argument, OverflowError) when it does not read.
int16_t ReadCoordinate(const QString& text, QChar positive, QChar negative, const QLocale& locale);

// The GPS button: each coordinate that does not read stays 0, then the plot.
// Returns the plot's text; a plot that fails throws.
QString TrackCoordinates(MapMarkers& map, const QString& latitudeText, const QString& longitudeText,
                         const QLocale& locale);

}  // namespace quorvane
