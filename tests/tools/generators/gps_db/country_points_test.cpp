#include "generators/gps_db/country_points.h"

#include "generators/gps_db/country_outlines.h"
#include "generators/gps_db/inside_point.h"
#include "tests/support/atlas_fixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <map>
#include <sqlite3.h>

#include <gtest/gtest.h>

using namespace quorvane;
using pictures::Polygon;
using pictures::Ring;

namespace {

const std::string& kCountries = test::kCountriesJson;
const std::string& kIsoList = test::kIsoCountryList;

// Winding number over every ring, holes wound either way: inside when the outer
// ring winds round p and no hole does.
int Winding(const Ring& ring, const QPointF& p)
{
    int w = 0;
    for (size_t i = 0; i + 1 < ring.size(); ++i) {
        const QPointF& a = ring[i];
        const QPointF& b = ring[i + 1];
        const double side = (b.x() - a.x()) * (p.y() - a.y()) - (p.x() - a.x()) * (b.y() - a.y());
        if (a.y() <= p.y() && b.y() > p.y() && side > 0)
            ++w;
        else if (a.y() > p.y() && b.y() <= p.y() && side < 0)
            --w;
    }
    return w;
}

bool Inside(const Polygon& polygon, const QPointF& p)
{
    if (Winding(polygon.front(), p) == 0)
        return false;
    for (size_t i = 1; i < polygon.size(); ++i)
        if (Winding(polygon[i], p) != 0)
            return false;
    return true;
}

QPointF PlainCentroid(const Ring& ring)
{
    double a = 0, x = 0, y = 0;
    for (size_t i = 0; i + 1 < ring.size(); ++i) {
        const double c = ring[i].x() * ring[i + 1].y() - ring[i + 1].x() * ring[i].y();
        a += c;
        x += (ring[i].x() + ring[i + 1].x()) * c;
        y += (ring[i].y() + ring[i + 1].y()) * c;
    }
    return {x / (3 * a), y / (3 * a)};
}

Ring Square(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
}

class CountryPoints : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_THROW(test::RealAtlas()); }
    static const CountryPoint& Point(const std::string& code)
    {
        const CountryPoint* p = test::RealAtlas().Point(code);
        if (p)
            return *p;
        ADD_FAILURE() << "no point for " << code;
        static const CountryPoint none;
        return none;
    }
    static const Polygon& Largest(const std::string& code)
    {
        return *LargestPolygon(test::RealAtlas().outlines.byCode.at(code));
    }

    const quorvane::CountryPoints* result = &test::RealAtlas().points;
    const CountryOutlines* outlines = &test::RealAtlas().outlines;
};

TEST_F(CountryPoints, EveryPointLiesInsideItsCountrysLargestPolygon)
{
    ASSERT_EQ(result->points.size(), outlines->byCode.size());
    // A ring across the ±180° meridian reaches past 180 in the outlines.
    for (const CountryPoint& p : result->points)
        EXPECT_TRUE(Inside(Largest(p.code), QPointF(p.longitude, p.latitude))
                    || Inside(Largest(p.code), QPointF(p.longitude + 360, p.latitude)))
            << p.code << " " << p.latitude << "," << p.longitude;
}

TEST_F(CountryPoints, TheMapsWholeDegreeRoundingStaysInsideWhereverTheCountryHoldsAWholeDegree)
{
    for (const CountryPoint& p : result->points) {
        const QPointF rounded(std::floor(p.longitude + 0.5), std::floor(p.latitude + 0.5));
        const Polygon& polygon = Largest(p.code);
        if (Inside(polygon, rounded))
            continue;
        // Only a country too small to hold any whole degree may miss.
        for (const QPointF& q : polygon.front())
            for (double dx : {-1.0, 0.0, 1.0})
                for (double dy : {-1.0, 0.0, 1.0}) {
                    const QPointF grid(std::floor(q.x()) + dx, std::floor(q.y()) + dy);
                    ASSERT_FALSE(Inside(polygon, grid)) << p.code << " holds " << grid.x() << "," << grid.y();
                }
    }
}

TEST_F(CountryPoints, HandCheckedCountries)
{
    // Metropolitan France, not French Guiana or another department overseas.
    const CountryPoint& fr = Point("FR");
    EXPECT_GT(fr.latitude, 43);
    EXPECT_LT(fr.latitude, 50);
    EXPECT_GT(fr.longitude, -2);
    EXPECT_LT(fr.longitude, 7);
    // The contiguous states, not Alaska.
    const CountryPoint& us = Point("US");
    EXPECT_GT(us.latitude, 30);
    EXPECT_LT(us.latitude, 48);
    EXPECT_GT(us.longitude, -120);
    EXPECT_LT(us.longitude, -75);
    // Fiji's largest island, not a point thrown across the map by the islands
    // that straddle the ±180° meridian.
    const CountryPoint& fj = Point("FJ");
    EXPECT_NEAR(fj.latitude, -17.8, 0.5);
    EXPECT_NEAR(fj.longitude, 178, 0.7);
    // Kosovo has no numeric id in the source and is taken by name.
    const CountryPoint& xk = Point("XK");
    EXPECT_NEAR(xk.latitude, 42.6, 0.6);
    EXPECT_NEAR(xk.longitude, 20.9, 0.7);
}

TEST_F(CountryPoints, CountriesWhoseCentroidFallsOutsideGetAPointInside)
{
    // Vietnam bends round the sea; Israel narrows to the south.
    for (const std::string code : {"VN", "IL"}) {
        const Polygon& polygon = Largest(code);
        ASSERT_FALSE(Inside(polygon, PlainCentroid(polygon.front()))) << code << ": the case no longer shows it";
        const CountryPoint& p = Point(code);
        EXPECT_TRUE(Inside(polygon, QPointF(p.longitude, p.latitude))) << code;
    }
}

TEST_F(CountryPoints, CodesWithoutAnOutlineAreCountedAndSkipped)
{
    const std::vector<std::string> expected = {"BQ", "BV", "CC", "CX", "GF", "GI", "GP",
                                               "MQ", "RE", "SJ", "TK", "TV", "UM", "YT"};
    EXPECT_EQ(result->withoutOutline, expected);
    const std::vector<std::string> unmatched = {"Somaliland", "N. Cyprus", "Indian Ocean Ter.", "Siachen Glacier"};
    EXPECT_EQ(result->unmatched, unmatched);
    const std::string log = DescribeCountryPoints(*result);
    EXPECT_NE(log.find("14 codes without an outline: BQ BV"), std::string::npos) << log;
    for (const std::string& code : expected)
        EXPECT_EQ(outlines->byCode.count(code), 0u) << code;
}

TEST_F(CountryPoints, WrittenTableReadsBackByCode)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("GPS.db").toStdString();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_close(db);

    const quorvane::CountryPoints added = AddCountryPositions(path, kCountries, kIsoList);
    ASSERT_EQ(added.points.size(), result->points.size());
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "SELECT Latitude, Longitude, (SELECT COUNT(*) FROM CountryPosition)"
                                 " FROM CountryPosition WHERE Code = 'FR'",
                                 -1, &s, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_DOUBLE_EQ(sqlite3_column_double(s, 0), Point("FR").latitude);
    EXPECT_DOUBLE_EQ(sqlite3_column_double(s, 1), Point("FR").longitude);
    EXPECT_EQ(sqlite3_column_int(s, 2), static_cast<int>(result->points.size()));
    sqlite3_finalize(s);
    // Written twice, the table would be there already: a failure, not a silent second copy.
    EXPECT_THROW(WriteCountryPositions(db, {}), std::runtime_error);
    sqlite3_close(db);

    EXPECT_THROW(AddCountryPositions(dir.filePath("missing.db").toStdString(), kCountries, kIsoList),
                 std::runtime_error);
}

// A fixture topology: two squares sharing an edge (one arc, used reversed by the
// second), a far island of the first country under a feature of its own with
// the same id, and a feature whose id the list lacks.
TEST(CountryOutlines, SharedArcsSameIdsAndUnknownIds)
{
    const QByteArray topology = R"({"type": "Topology",
      "arcs": [[[0,0],[0,10]], [[0,10],[-10,10],[-10,0],[0,0]], [[0,0],[10,0],[10,10],[0,10]],
               [[50,50],[51,50],[51,51],[50,50]], [[20,20],[21,20],[21,21],[20,20]]],
      "objects": {"countries": {"type": "GeometryCollection", "geometries": [
        {"type": "Polygon", "id": "001", "arcs": [[0, 1]]},
        {"type": "Polygon", "id": "002", "arcs": [[2, -1]]},
        {"type": "MultiPolygon", "id": "001", "arcs": [[[3]]]},
        {"type": "Polygon", "id": "999", "arcs": [[4]], "properties": {"name": "Nowhere"}}]}}})";
    const CountryOutlines out =
        ReadCountryOutlines(topology, QStringLiteral("countries"), {{"001", "AA"}, {"002", "BB"}});
    ASSERT_EQ(out.byCode.size(), 2u);
    ASSERT_EQ(out.byCode.at("AA").size(), 2u);
    const Ring& bb = out.byCode.at("BB").front().front();
    const Ring expected = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    EXPECT_EQ(bb, expected);
    EXPECT_EQ(out.unmatched, std::vector<std::string>{"Nowhere"});
    EXPECT_EQ(LargestPolygon(out.byCode.at("AA")), &out.byCode.at("AA").front());

    EXPECT_THROW(ReadCountryOutlines("{", QStringLiteral("countries"), {}), pictures::TopoJsonError);
    EXPECT_THROW(ReadCountryOutlines(topology, QStringLiteral("land"), {}), pictures::TopoJsonError);
    const QByteArray badArc = R"({"type": "Topology", "arcs": [],
      "objects": {"c": {"type": "GeometryCollection", "geometries": [{"type": "Polygon", "id": "001", "arcs": [[7]]}]}}})";
    EXPECT_THROW(ReadCountryOutlines(badArc, QStringLiteral("c"), {{"001", "AA"}}), pictures::TopoJsonError);
}

TEST(CountryOutlines, ARingAcrossTheMeridianStaysInOnePiece)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString topology = dir.filePath("countries.json");
    const QString iso = dir.filePath("iso.json");
    QFile t(topology), i(iso);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly) && i.open(QIODevice::WriteOnly));
    t.write(R"({"type": "Topology", "arcs": [[[170,-10],[-170,-10],[-170,10],[170,10],[170,-10]]],
      "objects": {"countries": {"type": "GeometryCollection", "geometries": [
        {"type": "Polygon", "id": "242", "arcs": [[0]]}]}}})");
    i.write(R"({"3166-1": [{"alpha_2": "FJ", "numeric": "242"}, {"alpha_2": "ZZ", "numeric": "999"}]})");
    t.close();
    i.close();

    const quorvane::CountryPoints result = ComputeCountryPoints(topology.toStdString(), iso.toStdString());
    ASSERT_EQ(result.points.size(), 1u);
    // The square's middle on the meridian, not the middle of a band round the world.
    EXPECT_NEAR(result.points[0].latitude, 0, 0.1);
    EXPECT_GT(std::abs(result.points[0].longitude), 179.9);
    EXPECT_LE(std::abs(result.points[0].longitude), 180);
    EXPECT_EQ(result.withoutOutline, std::vector<std::string>{"ZZ"});

    EXPECT_THROW(ComputeCountryPoints(dir.filePath("none.json").toStdString(), iso.toStdString()), std::runtime_error);
}

TEST(InsidePoint, AUShapeKeepsItsPointOnTheLand)
{
    // A U whose centroid lies in the gap between its arms.
    const Polygon u = {{{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}, {0, 0}}};
    ASSERT_FALSE(Inside(u, PlainCentroid(u.front())));
    const QPointF p = PoleOfInaccessibility(u);
    EXPECT_TRUE(Inside(u, p));
    // Farther than 4 degrees from every edge: the widest spot of the U's corners.
    EXPECT_TRUE(Inside(u, p + QPointF(4, 0)) && Inside(u, p - QPointF(4, 0)) && Inside(u, p + QPointF(0, 4))
                && Inside(u, p - QPointF(0, 4)));

    // A hole in the middle: the point avoids it.
    const Polygon ring = {Square(0, 0, 30, 30), Square(5, 5, 25, 25)};
    EXPECT_TRUE(Inside(ring, PoleOfInaccessibility(ring)));
}

TEST(InsidePoint, TheMapGridMovesAPointWhoseRoundingWouldLeaveTheCountry)
{
    // A thin diagonal band holding the whole degrees (k, k): a point near its
    // right edge rounds to a whole degree outside it.
    const Polygon band = {{{-0.3, 0}, {0.7, 0}, {10.7, 10}, {9.7, 10}, {-0.3, 0}}};
    const QPointF middle(5.6, 5.0);
    ASSERT_TRUE(Inside(band, middle));
    ASSERT_FALSE(Inside(band, QPointF(6, 5)));
    const QPointF moved = OnMapGrid(band, middle);
    EXPECT_EQ(moved, QPointF(std::floor(moved.x()), std::floor(moved.y())));
    EXPECT_TRUE(Inside(band, moved));

    // Rounding that stays inside keeps the finer point; a polygon without any
    // whole degree keeps it too.
    const Polygon square = {Square(0, 0, 10, 10)};
    EXPECT_EQ(OnMapGrid(square, QPointF(4.3, 5.2)), QPointF(4.3, 5.2));
    const Polygon speck = {Square(0.2, 0.2, 0.4, 0.4)};
    EXPECT_EQ(OnMapGrid(speck, QPointF(0.3, 0.3)), QPointF(0.3, 0.3));
}

}  // namespace
