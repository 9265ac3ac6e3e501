// The route on the map while loss is measured: each marker in the colour of
// its worst hop, a legend, the plain picture back once the loss is gone, and
// the tooltip of the marker under the pointer.
#include "app/map/map_picture.h"
#include "app/map/route/draw_route.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <cmath>
#include <set>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using namespace route;

// Turns a ColorValue into the QRgb that QImage pixels are compared against. The low byte becomes
// red, the next green and the third blue, so a value laid out as 0x00BBGGRR gives qRgb(RR, GG,
// BB).
QRgb Rgb32(ColorValue c)
{
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The place and the owner share the given country code. Only "DE" hops get an AS number and
// organisation; every other code keeps an empty AS, which the tooltip shows as "no AS known".
LocatedHop Hop(int number, const char* address, const char* code, const char* country, double lat, double lon)
{
    HopOwner owner{code, country, std::nullopt, {}};
    if (QByteArray(code) == "DE")
        owner = {code, country, 3320, "Deutsche Telekom AG"};
    return {number, HopPlace{code, lat, lon}, TraceHop{number, address, {}, {}}, owner};
}

// DE holds hops 2, 3 and 5; NL hop 4; US hop 6.
RouteLayout Layout()
{
    // Co-located hops merge, so the route has three markers in the order DE, NL, US; the tooltip
    // test relies on this when it indexes markers[1] and markers[2].
    return LayOutRoute({
        Hop(2, "192.0.2.2", "DE", "Germany", 51, 10),
        Hop(3, "192.0.2.3", "DE", "Germany", 51, 10),
        Hop(4, "192.0.2.4", "NL", "Netherlands", 52, 5),
        Hop(5, "192.0.2.5", "DE", "Germany", 51, 10),
        Hop(6, "192.0.2.6", "US", "United States", 39, -98),
    });
}

class MapRouteLoss : public ::testing::Test {
protected:
    // Every test starts from a map that already carries the route, before any loss is set.
    void SetUp() override { map.SetRoute(Layout()); }
    // Reads the rendered colour at the pixel of the marker with the given code. If no marker
    // matches, the test fails and 0 is returned, so the comparison fails too instead of crashing.
    QRgb At(const char* code) const
    {
        for (const RouteMarker& m : map.Route().markers)
            if (m.code == QLatin1String(code))
                return map.ClientImage().pixel(m.pixel);
        ADD_FAILURE() << "no marker " << code;
        return 0;
    }
    MapPicture map;
};

TEST_F(MapRouteLoss, EachMarkerTakesItsWorstHopsBand)
{
    const QImage plain = map.ClientImage().copy();
    // Before any loss is given, the marker shows the plain fill, not a band colour.
    EXPECT_EQ(At("DE"), Rgb32(kMarkerFill));

    // Each loss gives the hop number, the address that answered and the percent lost, and a marker
    // takes the band of its worst hop. In the first case DE's hops lose 0, 12.5 and 4, so DE is
    // Medium from 12.5, while 20 puts US in High. An empty address still counts (hop 5). A
    // different address at hop 4 leaves NL unmeasured.
    const struct {
        const char* name;
        std::vector<HopLoss> losses;
        ColorValue de, nl, us;
    } cases[] = {
        {"worst of three",
         {{2, "192.0.2.2", 0}, {3, "192.0.2.3", 12.5}, {5, "", 4}, {4, "192.0.2.4", 0}, {6, "192.0.2.6", 20}},
         BandFill(LossBand::Medium),
         BandFill(LossBand::None),
         BandFill(LossBand::High)},
        {"low beats none",
         {{2, "192.0.2.2", 0}, {5, "192.0.2.5", 0.5}, {4, "192.0.2.4", 4.99}},
         BandFill(LossBand::Low),
         BandFill(LossBand::Low),
         kUnmeasuredFill},
        {"a figure that is no number counts as the worst",
         {{2, "", 50}, {3, "", NAN}, {5, "", 0}},
         BandFill(LossBand::High),
         kUnmeasuredFill,
         kUnmeasuredFill},
        {"another router answered the watch at hop 4",
         {{4, "198.51.100.4", 50}, {2, "", 0}},
         BandFill(LossBand::None),
         kUnmeasuredFill,
         kUnmeasuredFill},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each call replaces the whole loss set, so a marker absent from this case falls back to
        // the unmeasured fill even if an earlier case gave it a band.
        map.SetRouteLoss(c.losses);
        EXPECT_EQ(At("DE"), Rgb32(c.de));
        EXPECT_EQ(At("NL"), Rgb32(c.nl));
        EXPECT_EQ(At("US"), Rgb32(c.us));
    }
    // A screen reader hears what the colours show.
    map.SetRouteLoss({{3, "", 12.5}, {6, "", 100}});
    // Each marker is listed with its hop runs, and the worst loss is added only where a loss was
    // set; hops 2 and 3 merge into a range.
    EXPECT_TRUE(map.accessibleDescription().endsWith(QString::fromUtf8(
        "Traced route: DE (hops 2\u20133, 5; up to 12.5 % lost), NL (hop 4), US (hop 6; up to 100 % lost).")))
        << map.accessibleDescription().toStdString();

    // An empty loss list removes the band colours and the legend, so the image must equal the copy
    // taken before any loss, pixel for pixel.
    map.SetRouteLoss({});
    EXPECT_EQ(map.ClientImage(), plain) << "without loss the route looks as it always did";
}

TEST_F(MapRouteLoss, TheLegendShowsWhileLossIs)
{
    // A scratch surface the size of the client area, with the label font, measures the legend box
    // with the same text metrics the map uses.
    Surface probe(MapPicture::kClientWidth, MapPicture::kClientHeight);
    probe.SetFont(LabelFont());
    const Rect box = LossLegendBox(probe);
    // The box must lie inside the client area, or the scan below would read outside the image.
    ASSERT_GT(box.left, 0);
    ASSERT_LT(box.bottom, MapPicture::kClientHeight);
    // Collects every distinct colour in the box from a fresh render, right and bottom edges
    // excluded.
    const auto coloursInBox = [&] {
        std::set<QRgb> colours;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
                colours.insert(map.ClientImage().pixel(x, y));
        return colours;
    };
    const QRgb bands[] = {Rgb32(BandFill(LossBand::None)), Rgb32(BandFill(LossBand::Low)),
                          Rgb32(BandFill(LossBand::Medium)), Rgb32(BandFill(LossBand::High))};
    for (const QRgb band : bands)
        EXPECT_EQ(coloursInBox().count(band), 0u) << "a legend before any loss";

    // A single hop at 0 % loss is enough to show the legend with all four band swatches.
    map.SetRouteLoss({{2, "", 0}});
    const std::set<QRgb> shown = coloursInBox();
    for (const QRgb band : bands)
        EXPECT_EQ(shown.count(band), 1u) << std::hex << band;
    // The legend has a one-pixel black frame with white inside it.
    EXPECT_EQ(map.ClientImage().pixel(box.left + 1, box.top + 1), qRgb(255, 255, 255));
    EXPECT_EQ(map.ClientImage().pixel(box.left, box.top), qRgb(0, 0, 0));

    // With an empty route the legend goes away, although loss is still set.
    map.SetRoute({});  // loss without a route: nothing to explain
    for (const QRgb band : bands)
        EXPECT_EQ(coloursInBox().count(band), 0u);
}

TEST_F(MapRouteLoss, RestingOnAMarkerListsItsHops)
{
    // The widget must be shown and exposed for a tooltip to open and for mapToGlobal to give real
    // screen points.
    map.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&map));
    const auto hover = [&](QPoint pixel) {
        // Marker pixels are client-area coordinates; adding the border turns them into widget
        // coordinates, so a marker at (380, 78) is hovered at (380 + kBorder, 78 + kBorder).
        const QPoint at = pixel + QPoint(MapPicture::kBorder, MapPicture::kBorder);
        QHelpEvent help(QEvent::ToolTip, at, map.mapToGlobal(at));
        QApplication::sendEvent(&map, &help);
        // An empty string stands for "no tooltip shown", so off-marker hovers compare directly.
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // The first marker is DE, which holds three hops, so its tooltip has one line per hop in hop
    // order.
    const QPoint de = map.Route().markers.front().pixel;
    EXPECT_EQ(hover(de),
              QString::fromUtf8("Hop 2: 192.0.2.2 \u00B7 Germany (DE) \u00B7 AS3320 Deutsche Telekom AG\n"
                                "Hop 3: 192.0.2.3 \u00B7 Germany (DE) \u00B7 AS3320 Deutsche Telekom AG\n"
                                "Hop 5: 192.0.2.5 \u00B7 Germany (DE) \u00B7 AS3320 Deutsche Telekom AG"));
    // The circle's edge still counts; a pixel beyond it does not.
    EXPECT_EQ(hover(de + QPoint(kMarkerDiameter / 2, 0)).count(u'\n'), 2);
    // One pixel past the radius must hide the tooltip. Hiding may lag the event, so the check
    // waits instead of reading isVisible at once.
    hover(de + QPoint(kMarkerDiameter / 2 + 1, 0));
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); })) << "a tooltip off every marker";

    // Once loss is set, each tooltip line gains that hop's percent lost.
    map.SetRouteLoss({{4, "", 12.5}, {6, "192.0.2.6", 100}});
    // markers[1] is NL and markers[2] is US, by the route's order of first appearance.
    EXPECT_EQ(hover(map.Route().markers[1].pixel),
              QString::fromUtf8("Hop 4: 192.0.2.4 \u00B7 Netherlands (NL) \u00B7 no AS known \u00B7 12.5 % lost"));
    EXPECT_EQ(hover(map.Route().markers[2].pixel),
              QString::fromUtf8("Hop 6: 192.0.2.6 \u00B7 United States (US) \u00B7 no AS known \u00B7 100 % lost"));
}

}  // namespace
}  // namespace quorvane
