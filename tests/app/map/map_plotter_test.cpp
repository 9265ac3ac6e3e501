// The map plotter: rounding, reading typed coordinates, the plot with its
// 16-bit rules, and the markers as drawn on the map.
#include "app/map/plotter/map_plotter.h"

#include "app/map/map_picture.h"
#include "platform/checked.h"

#include <QLocale>

#include <cmath>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Records what the plotter moves; the scale of the 721 x 360 map.
struct FakeMap : MapMarkers {
    std::optional<int> line4X, line3Y, shapeLeft, shapeTop;
    double ScaleWidth() const override { return 721; }
    double ScaleHeight() const override { return 360; }
    void SetLine4X(int16_t x) override { line4X = x; }
    void SetLine3Y(int16_t y) override { line3Y = y; }
    void SetShape1Left(int16_t v) override { shapeLeft = v; }
    void SetShape1Top(int16_t v) override { shapeTop = v; }
};

TEST(RoundHalfUp, HalvesGoUpAndOverflowThrows)
{
    // clang-format off
    const struct {
        double in;
        int out;
    } cases[] = {
        {2.5, 3},
        {2.4, 2},
        {-2.5, -2},
        {-2.6, -3},
        {-0.5, 0},
        {32767.4, 32767},
        {-32768.5, -32768},
        {12.5, 13},
        {-12.5, -12},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfUp(c.in), c.out) << c.in;
    for (double bad :
         {32767.5, -32768.6, 1e300, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_THROW(RoundHalfUp(bad), OverflowError) << bad;
}

// Latitude text, longitude text, locale -> the plotted pixel (x, y).
TEST(TrackCoordinates, TypedTextsPlotAtTheirPixels)
{
    const QLocale c(QLocale::C);
    const QLocale de(QLocale::German, QLocale::Germany);
    // clang-format off
    const struct {
        const char* name;
        QString lat, lon;
        QLocale locale;
        int x, y;
    } cases[] = {
        {"45N 90W", "45N", "90W", c, 180, 90},
        {"45S 90E", "45S", "90E", c, 540, 270},
        {"lower-case letters", "45n", "90w", c, 180, 90},
        {"both empty", "", "", c, 360, 180},
        {"zeros", "0", "0", c, 360, 180},
        {"north pole", "90", "0", c, 360, 0},
        {"90N", "90N", "0", c, 360, 0},
        {"south pole -90", "-90", "0", c, 360, 359},
        {"90S", "90S", "0", c, 360, 359},
        {"180", "0", "180", c, 720, 180},
        {"180E", "0", "180E", c, 720, 180},
        {"-180 is column 1", "0", "-180", c, 1, 180},
        {"180W", "0", "180W", c, 1, 180},
        {"12.5N rounds up", "12.5N", "0", c, 360, 180 - 26},
        {"12.5S negated first", "12.5S", "0", c, 360, 180 + 24},
        {"45.5S", "45.5S", "0", c, 360, 270},
        {"45.5N", "45.5N", "0", c, 360, 88},
        {"-0.5", "-0.5", "0", c, 360, 180},
        {"beyond the right edge", "0", "200", c, 760, 180},
        {"latitude too large counts 0", "100000", "90E", c, 540, 180},
        {"blanks and sign", "  +45 ", " -90 ", c, 180, 90},
        {"letter elsewhere is no hemisphere", "N45", "90E", c, 540, 180},
        {"letter alone", "N", "E", c, 360, 180},
        {"words", "north", "east", c, 360, 180},
        {"1e400", "1e400", "0", c, 360, 180},
        {"1e2 reads", "1e1", "0", c, 360, 160},
        {"comma under C", "45,5", "0", c, 360, 180},
        {"comma under German", "45,5", "0", de, 360, 88},
        {"point under German", "45.5", "0", de, 360, 180},
        {"minus letter sign", "-45S", "-90W", c, 540, 90},
        {"10,000 characters", QString(10000, QLatin1Char('9')), QString(10000, QLatin1Char('x')), c, 360, 180},
    };
    // clang-format on
    for (const auto& t : cases) {
        FakeMap map;
        EXPECT_EQ(TrackCoordinates(map, t.lat, t.lon, t.locale), QStringLiteral("%1,%2").arg(t.x).arg(t.y)) << t.name;
        EXPECT_EQ(map.line4X, t.x) << t.name;
        EXPECT_EQ(map.line3Y, t.y) << t.name;
        EXPECT_EQ(map.shapeLeft, t.x - 2) << t.name;
        EXPECT_EQ(map.shapeTop, t.y - 4) << t.name;
    }
}

TEST(PlotCoordinates, ReturnsTheTextAndStoresThePixels)
{
    FakeMap map;
    int16_t longitude = 0, latitude = 0;
    EXPECT_EQ(PlotCoordinates(map, longitude, latitude), QStringLiteral("360,180"));
    EXPECT_EQ(longitude, 360);
    EXPECT_EQ(latitude, 180);
}

// The pixel of each axis at its last value that fits 16 bits and its first
// that does not. x and y are both computed before anything moves; the dot's
// offsets (x - 2, y - 4) can still fail after the lines have moved.
TEST(PlotCoordinates, SixteenBitLimits)
{
    // clang-format off
    const struct {
        int16_t lon, lat;
        std::optional<int> x, y;  // the lines' place; none when the pixel overflows
        bool dotMoves;
    } cases[] = {
        {16203, 0, 32766, 180, true},
        {16204, 0, {}, {}, false},
        {-16563, 0, -32766, 180, true},
        {-16564, 0, -32768, 180, false},
        {-16565, 0, {}, {}, false},
        {0, 16472, 360, -32764, true},
        {0, 16474, 360, -32768, false},
        {0, 16475, {}, {}, false},
        {0, -16293, 360, 32766, true},
        {0, -16294, {}, {}, false},
        {INT16_MIN, 0, {}, {}, false},
        {0, INT16_MIN, {}, {}, false},
    };
    // clang-format on
    for (const auto& c : cases) {
        FakeMap map;
        int16_t lon = c.lon, lat = c.lat;
        bool threw = false;
        try {
            PlotCoordinates(map, lon, lat);
        } catch (const OverflowError&) {
            threw = true;
        }
        EXPECT_EQ(threw, !c.dotMoves) << c.lon << "," << c.lat;
        EXPECT_EQ(map.line4X, c.x) << c.lon << "," << c.lat;
        EXPECT_EQ(map.line3Y, c.y) << c.lon << "," << c.lat;
        EXPECT_EQ(map.shapeTop.has_value(), c.dotMoves) << c.lon << "," << c.lat;
    }
}

TEST(TrackCoordinates, AnOverflowingPlotThrowsAndMovesNothing)
{
    FakeMap map;
    EXPECT_THROW(TrackCoordinates(map, "0", "16204", QLocale::c()), OverflowError);
    EXPECT_FALSE(map.line4X.has_value());
}

// The markers on the drawn map: Line4 over Line3, the dot above both.
TEST(MapPicture, CrosshairAndDotPixels)
{
    MapPicture picture;
    const QImage map = QImage(QStringLiteral(":/pictures/world_map.png")).convertToFormat(QImage::Format_RGB32);
    const QRgb blue = qRgb(0, 0, 0xC0), red = qRgb(0xFF, 0, 0), white = qRgb(0xFF, 0xFF, 0xFF);
    for (const auto& [lat, lon, x, y] : {std::tuple{"45N", "90W", 180, 90}, std::tuple{"45S", "90E", 540, 270}}) {
        TrackCoordinates(picture, lat, lon, QLocale::c());
        const QImage shown = picture.ClientImage();
        ASSERT_EQ(shown.size(), QSize(721, 360));
        EXPECT_EQ(shown.pixel(x, 0), blue) << lat;
        EXPECT_EQ(shown.pixel(x, 359), blue) << lat;
        EXPECT_EQ(shown.pixel(0, y), red) << lat;
        EXPECT_EQ(shown.pixel(719, y), red) << lat;
        // Lines leave out their far end point: column 720 keeps the map.
        EXPECT_EQ(shown.pixel(720, y), map.pixel(720, y)) << lat;
        // The dot: a 5 x 5 ring centred on the crossing, above both lines.
        EXPECT_EQ(shown.pixel(x - 2, y), white) << lat;
        EXPECT_EQ(shown.pixel(x + 2, y), white) << lat;
        EXPECT_EQ(shown.pixel(x, y - 2), white) << lat;
        EXPECT_EQ(shown.pixel(x, y + 2), white) << lat;
        EXPECT_EQ(shown.pixel(x, y), blue) << lat;  // the ring is not filled
        EXPECT_EQ(shown.pixel(x, y - 3), blue) << lat;
        EXPECT_EQ(shown.pixel(x - 3, y), red) << lat;
    }
    // Off the map: nothing drawn, nothing crashes.
    TrackCoordinates(picture, "-16293", "16203", QLocale::c());
    EXPECT_EQ(picture.Line4X(), 32766);
    EXPECT_EQ(picture.ClientImage().pixel(100, 100), map.pixel(100, 100));
}

}  // namespace
}  // namespace quorvane
