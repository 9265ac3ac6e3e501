// The map as the program carries it: land and sea where they are on Earth, at
// 2 pixels per degree with meridian 0 on column 360 and the equator on row 180.
#include "app/resources/pictures.h"
#include "generators/pictures/palette.h"

#include <QImage>

#include <cstdlib>

#include <gtest/gtest.h>

namespace quorvane::pictures {
namespace {

QImage Map()
{
    return QImage(QString::fromLatin1(kWorldMap)).convertToFormat(QImage::Format_RGB32);
}

int Distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

bool IsLand(const QImage& map, int lon, int lat)
{
    const QRgb p = map.pixel(360 + 2 * lon, 180 - 2 * lat);
    return Distance(p, kLand) < Distance(p, kSea);
}

struct Place {
    const char* name;
    int lon, lat;
    bool land;
};

TEST(WorldMap, LandAndSeaWhereTheyAre)
{
    const QImage map = Map();
    ASSERT_EQ(map.size(), QSize(721, 360));
    // clang-format off
    const Place places[] = {
        {"Sahara", 10, 23, true},
        {"mid-Pacific", -140, 5, false},
        {"North Atlantic", -40, 35, false},
        {"Siberia", 100, 65, true},
        {"Australia", 134, -25, true},
        {"Indian Ocean", 80, -20, false},
        {"Greenland", -40, 75, true},
        {"Brazil", -50, -10, true},
        {"Antarctica", 45, -82, true},
        {"Caspian Sea, a hole in the land", 51, 42, false},
        {"Chukotka east of 180", 178, 68, true},
        {"Chukotka west of 180", -178, 67, true},
        // Rings that cross the antimeridian once smeared land across these.
        {"Norwegian Sea", 5, 70, false},
        {"South Pacific", -110, -16, false},
    };
    // clang-format on
    for (const Place& p : places)
        EXPECT_EQ(IsLand(map, p.lon, p.lat), p.land) << p.name;
}

// A grid pixel is darker than the pixels two to either side of it.
bool DarkerThanNeighbours(const QImage& map, QPoint at, QPoint step)
{
    const auto sum = [&](QPoint q) {
        const QRgb c = map.pixel(q);
        return qRed(c) + qGreen(c) + qBlue(c);
    };
    const int here = sum(at);
    return here + 30 < sum(at - 2 * step) && here + 30 < sum(at + 2 * step);
}

TEST(WorldMap, DashedGridEveryThirtyDegrees)
{
    const QImage map = Map();
    // Away from the labels along the edges.
    const auto meridianHits = [&](int x) {
        int n = 0;
        for (int y = 20; y < 340; ++y)
            n += DarkerThanNeighbours(map, {x, y}, {1, 0});
        return n;
    };
    const auto parallelHits = [&](int y) {
        int n = 0;
        for (int x = 50; x < 670; ++x)
            n += DarkerThanNeighbours(map, {x, y}, {0, 1});
        return n;
    };
    for (int lon = -150; lon <= 150; lon += 30) {
        const int x = 360 + 2 * lon;
        EXPECT_GE(meridianHits(x), 320 * 4 / 10) << "meridian " << lon << " on column " << x;
        EXPECT_LT(meridianHits(x - 1), 320 / 10) << "column " << x - 1;
        EXPECT_LT(meridianHits(x + 1), 320 / 10) << "column " << x + 1;
    }
    for (int lat = -60; lat <= 60; lat += 30) {
        const int y = 180 - 2 * lat;
        EXPECT_GE(parallelHits(y), 620 * 4 / 10) << "parallel " << lat << " on row " << y;
        EXPECT_LT(parallelHits(y - 1), 620 / 10) << "row " << y - 1;
        EXPECT_LT(parallelHits(y + 1), 620 / 10) << "row " << y + 1;
    }
    // Dashed, not solid: the equator has gaps in open sea.
    int gaps = 0;
    for (int x = 40; x < 120; ++x)
        gaps += !DarkerThanNeighbours(map, {x, 180}, {0, 1});
    EXPECT_GE(gaps, 20);
}

}  // namespace
}  // namespace quorvane::pictures
