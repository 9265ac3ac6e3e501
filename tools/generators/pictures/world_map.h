#pragma once
// The world map: plate carree, 2 pixels per degree, meridian 0 on column 360
// and the equator on row 180, so that the plotter's pixel arithmetic lands on
// the right place.

#include "generators/geometry/topojson.h"
#include "generators/pictures/fonts.h"

#include <QImage>

namespace quorvane::pictures {

constexpr int kMapWidth = 721;
constexpr int kMapHeight = 360;
constexpr int kGridStepDegrees = 30;

// Pixel column of a longitude and row of a latitude (whole degrees).
constexpr int MapColumn(int longitude)
{
    return 360 + 2 * longitude;
}
constexpr int MapRow(int latitude)
{
    return 180 - 2 * latitude;
}

QImage DrawWorldMap(const std::vector<Polygon>& land, const Typefaces& type);

}  // namespace quorvane::pictures
