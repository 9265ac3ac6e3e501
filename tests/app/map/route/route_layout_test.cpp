/*
 * Tests the route's layout and drawing on the 721 x 360 map. MapPixel turns latitude and longitude
 * into the pixel where the plotter puts its crosshair. LayOutRoute merges hops that share a place
 * into one marker, labelled with its hop runs, and joins consecutive markers with segments.
 * DrawRoute paints the lines, circles and labels onto a Surface, and LabelBoxes places the labels
 * clear of circles, of each other and of the map edges. The recorded traces are also laid out on
 * the real country positions, and each marker is checked to fall inside its country's outline.
 */
#include "app/map/route/route_layout.h"

#include "app/map/route/draw_route.h"
#include "app/map/route/locate_hops.h"
#include "app/map/route/trace_hops.h"
#include "platform/surface/surface.h"
#include "tests/support/atlas_fixture.h"
#include "tests/support/trace_fixtures.h"

#include <map>

#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::route;

namespace {

// Builds a place with only a code and coordinates, which is all LayOutRoute reads.
HopPlace At(const char* code, double latitude, double longitude)
{
    return {QString::fromLatin1(code), latitude, longitude};
}

// The degrees are rounded half up before being doubled. So latitude 12.5 becomes 13 and y = 180 −
// 26 = 154, while −12.5 becomes −12 and y = 204. Longitude −0.51 becomes −1, giving x = 358.
TEST(MapPixel, LandsWhereThePlotterPutsItsCrosshair)
{
    // clang-format off
    struct Case {
        double latitude, longitude;
        QPoint pixel;
    } const cases[] = {
        {0, 0, {360, 180}},
        {45, -90, {180, 90}},
        {-45, 90, {540, 270}},
        {90, 180, {720, 0}},
        {-90, -180, {1, 359}},
        {12.5, 0, {360, 154}},
        {-12.5, 0, {360, 204}},
        {0, -0.5, {360, 180}},
        {0, -0.51, {358, 180}},
        {51.2, 10.4, {380, 78}},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(MapPixel(c.latitude, c.longitude), c.pixel) << c.latitude << "," << c.longitude;
}

// Two or more consecutive numbers become "first–last" with an en dash, runs are joined with ", ",
// and an empty list gives an empty label.
TEST(HopLabel, RunsOfConsecutiveHops)
{
    // clang-format off
    struct Case {
        std::vector<int> hops;
        const char* label;
    } const cases[] = {
        {{3}, "3"},
        {{3, 4}, "3\u20134"},
        {{3, 4, 5}, "3\u20135"},
        {{3, 7}, "3, 7"},
        {{3, 4, 5, 7, 9, 10}, "3\u20135, 7, 9\u201310"},
        {{}, ""},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(HopLabel(c.hops), QString::fromUtf8(c.label));
}

// Markers are made in order of first appearance. A marker gathers every hop at its place, even
// hops that are not adjacent.
TEST(LayOutRoute, CoLocatedHopsShareOneMarkerAndUnplacedHopsAreSkipped)
{
    // clang-format off
    const std::vector<LocatedHop> hops = {
        {1, std::nullopt},  // private
        {2, At("DE", 51, 10)},
        {3, At("DE", 51, 10)},
        {4, std::nullopt},  // unanswered
        {5, At("NL", 52, 6)},
        {6, At("DE", 51, 10)},
        {7, At("US", 39, -98)},
    };
    // clang-format on
    const RouteLayout layout = LayOutRoute(hops);
    ASSERT_EQ(layout.markers.size(), 3u);
    EXPECT_EQ(layout.markers[0].code, "DE");
    // Hop 6 joins the DE marker, although NL came in between.
    EXPECT_EQ(layout.markers[0].hops, (std::vector<int>{2, 3, 6}));
    EXPECT_EQ(layout.markers[0].label, QString::fromUtf8("2\u20133, 6"));
    EXPECT_EQ(layout.markers[1].label, "5");
    // US at (39, −98): x = 360 − 196 = 164 and y = 180 − 78 = 102.
    EXPECT_EQ(layout.markers[2].pixel, QPoint(164, 102));
    // DE -> NL -> DE -> US; the second DE hop adds no segment of its own.
    const QPoint de(380, 78), nl(372, 76), us(164, 102);
    // Unplaced hops are skipped without breaking the line, so hop 3 still joins DE to NL across
    // the unanswered hop 4.
    ASSERT_EQ(layout.segments.size(), 3u);
    EXPECT_EQ(layout.segments[0].from, de);
    EXPECT_EQ(layout.segments[0].to, nl);
    EXPECT_EQ(layout.segments[1].from, nl);
    EXPECT_EQ(layout.segments[1].to, de);
    EXPECT_EQ(layout.segments[2].to, us);

    EXPECT_TRUE(LayOutRoute({}).markers.empty());
    // A single marker has nothing to join, and the trailing unplaced hop adds nothing.
    const RouteLayout one = LayOutRoute({{4, At("JP", 36, 138)}, {5, std::nullopt}});
    EXPECT_EQ(one.markers.size(), 1u);
    EXPECT_TRUE(one.segments.empty());
}

TEST(LayOutRoute, ARouteAcrossTheDateLineGoesStraightAcrossTheMap)
{
    // A segment is a straight line between pixels and is not wrapped at the date line, so −98° to
    // 138° runs from x 164 to x 636.
    const RouteLayout layout = LayOutRoute({{1, At("US", 39, -98)}, {2, At("JP", 36, 138)}});
    ASSERT_EQ(layout.segments.size(), 1u);
    EXPECT_EQ(layout.segments[0].from, QPoint(164, 102));
    EXPECT_EQ(layout.segments[0].to, QPoint(636, 108));
}

// --- The recorded traces on the real country positions ---------------------------------------

class RecordedRoute : public ::testing::Test {
protected:
    // Loading the real atlas here makes a missing atlas fail in setup rather than in every check.
    void SetUp() override { ASSERT_NO_THROW(test::RealAtlas()); }

    // As the window will do it: each hop's address located, then placed at
    // its country's position.
    static std::vector<LocatedHop> Locate(const QString& trace)
    {
        // Positions are keyed by country code; a code that repeats keeps its last point.
        std::map<QString, HopPlace> positions;
        for (const CountryPoint& p : test::RealAtlas().points.points) {
            const QString code = QString::fromStdString(p.code);
            positions[code] = HopPlace{code, p.latitude, p.longitude};
        }
        return LocateHops(ReadTraceHops(trace), test::FixtureCountryOf, positions);
    }

    // Even-odd over the rings of every polygon of the country.
    static bool InsideCountry(const QString& code, const QPointF& lonLat)
    {
        // Casts a ray toward +x and flips the result at each crossed edge. Because j trails i, the
        // closing edge from the last point back to the first is included. x is longitude and y is
        // latitude.
        bool inside = false;
        for (const pictures::Polygon& polygon : test::RealAtlas().outlines.byCode.at(code.toStdString()))
            for (const pictures::Ring& ring : polygon)
                for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
                    if ((ring[i].y() > lonLat.y()) != (ring[j].y() > lonLat.y())
                        && lonLat.x() < ring[i].x()
                                + (ring[j].x() - ring[i].x()) * (lonLat.y() - ring[i].y())
                                    / (ring[j].y() - ring[i].y()))
                        inside = !inside;
        return inside;
    }
};

TEST_F(RecordedRoute, EachMarkerPixelLiesInsideItsCountrysOutline)
{
    for (const QString& trace : {test::kTraceV4, test::kTraceV6}) {
        const RouteLayout layout = LayOutRoute(Locate(trace));
        ASSERT_FALSE(layout.markers.empty());
        for (const RouteMarker& marker : layout.markers) {
            // The pixel's centre back in degrees, as the map was drawn.
            const QPointF lonLat((marker.pixel.x() - 360) / 2.0, (180 - marker.pixel.y()) / 2.0);
            EXPECT_TRUE(InsideCountry(marker.code, lonLat))
                << marker.code.toStdString() << " at " << marker.pixel.x() << "," << marker.pixel.y();
        }
    }
}

TEST_F(RecordedRoute, MarkersAndLabelsOfTheIPv4Trace)
{
    const RouteLayout layout = LayOutRoute(Locate(test::kTraceV4));
    std::vector<std::pair<QString, QString>> seen;
    for (const RouteMarker& m : layout.markers)
        seen.emplace_back(m.code, m.label);
    // clang-format off
    const std::vector<std::pair<QString, QString>> expected = {
        {"DE", QString::fromUtf8("3\u20135")},
        {"NL", "6"},
        {"GB", "7"},
        {"US", QString::fromUtf8("8\u20139, 11")},
        {"JP", QString::fromUtf8("12\u201313")},
    };
    // clang-format on
    EXPECT_EQ(seen, expected);
    // Five markers give four segments: hop 10 is unanswered, so hops 9 and 11 at US add no extra
    // segment.
    EXPECT_EQ(layout.segments.size(), 4u);
}

// --- Drawing ---------------------------------------------------------------------------------

TEST(DrawRoute, LinesMarkersAndLabels)
{
    // A distinct background lets every pixel be classed as either background or a route colour.
    Surface map(721, 360, Rgb(10, 20, 30));
    RouteLayout layout = LayOutRoute({{1, At("AA", 0, -60)}, {2, At("BB", 0, 60)}, {3, At("BB", 0, 60)}});
    DrawRoute(map, layout);
    // Longitudes ±60 land at x = 360 ± 120, on row 180.
    const QPoint a = layout.markers[0].pixel, b = layout.markers[1].pixel;  // (240, 180), (480, 180)
    // The line between the circles, one pixel thin.
    EXPECT_EQ(map.GetPixel(360, 180), kRouteLine);
    // The untouched rows above and below prove the line is one pixel thick.
    EXPECT_EQ(map.GetPixel(360, 179), Rgb(10, 20, 30));
    EXPECT_EQ(map.GetPixel(360, 181), Rgb(10, 20, 30));
    // Each circle: filled, its outline a ring of one pixel inside the 7 x 7 box.
    for (const QPoint& p : {a, b}) {
        EXPECT_EQ(map.GetPixel(p.x(), p.y()), kMarkerFill);
        // Outline at radius 3 and fill at radius 2; the box corner at (−4, −4) keeps the
        // background.
        EXPECT_EQ(map.GetPixel(p.x() - 3, p.y()), kMarkerOutline);
        EXPECT_EQ(map.GetPixel(p.x() + 3, p.y()), kMarkerOutline);
        EXPECT_EQ(map.GetPixel(p.x(), p.y() - 3), kMarkerOutline);
        EXPECT_EQ(map.GetPixel(p.x() - 2, p.y()), kMarkerFill);
        EXPECT_EQ(map.GetPixel(p.x() - 4, p.y() - 4), Rgb(10, 20, 30));
    }
    // Labels right of the circles: label text ink somewhere in the box.
    map.SetFont(LabelFont());
    // Index 1 is the BB marker, which holds hops 2 and 3.
    const Rect label = LabelBoxes(map, layout)[1];
    EXPECT_GT(label.left, b.x() + 3);
    bool ink = false;
    for (int x = label.left; x < label.right; ++x)
        for (int y = label.top; y < label.bottom; ++y)
            ink = ink || map.GetPixel(x, y) == kLabelText;
    EXPECT_TRUE(ink);
    // Only the colours of the route were drawn: no antialiased blends.
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 721; ++x) {
            const ColorValue c = map.GetPixel(x, y);
            // The assertion stops at the first stray pixel instead of reporting thousands of them.
            ASSERT_TRUE(c == Rgb(10, 20, 30) || c == kRouteLine || c == kMarkerFill || c == kMarkerOutline
                        || c == kLabelText || c == kLabelHalo)
                << x << "," << y << " " << std::hex << c;
        }
}

TEST(DrawRoute, LabelsKeepClearOfCirclesAndEachOtherAndStayOnTheMap)
{
    // The label font must be set so that LabelBoxes measures text the way drawing does.
    Surface map(721, 360);
    map.SetFont(LabelFont());
    // Neighbours a few pixels apart, a marker at the right edge, one at the top.
    const RouteLayout layout = LayOutRoute({{1, At("DE", 51, 10)},
                                            {2, At("NL", 52, 6)},
                                            {3, At("BE", 51, 4)},
                                            {4, At("NZ", -41, 179)},
                                            {5, At("GL", 89, -40)}});
    // One box per marker, in marker order.
    const std::vector<Rect> labels = LabelBoxes(map, layout);
    ASSERT_EQ(labels.size(), layout.markers.size());
    const auto overlaps = [](const Rect& a, const Rect& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    // Rectangles are half-open, so boxes that only touch do not count as overlapping. Each label
    // is also checked against its own marker.
    for (size_t i = 0; i < labels.size(); ++i) {
        EXPECT_FALSE(labels[i].IsEmpty());
        EXPECT_TRUE(labels[i].left >= 0 && labels[i].top >= 0 && labels[i].right <= 721 && labels[i].bottom <= 360)
            << layout.markers[i].code.toStdString();
        for (size_t j = 0; j < labels.size(); ++j) {
            EXPECT_FALSE(overlaps(labels[i], MarkerBox(layout.markers[j].pixel)))
                << layout.markers[i].code.toStdString() << " over " << layout.markers[j].code.toStdString();
            if (i != j) {
                EXPECT_FALSE(overlaps(labels[i], labels[j])) << i << " " << j;
            }
        }
    }
    // The first choice is right of the circle; at the right edge it is left.
    EXPECT_EQ(labels[0].left, MarkerBox(layout.markers[0].pixel).right + 2);
    // NZ at 179° sits near the right edge, so its label is placed to the left, ending no further
    // right than the circle's box.
    EXPECT_LE(labels[3].right, MarkerBox(layout.markers[3].pixel).left);
}

}  // namespace
