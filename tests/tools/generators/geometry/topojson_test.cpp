// Decoding TopoJSON land, and drawing it where rings cross the antimeridian or
// go round a pole.
#include "generators/geometry/topojson.h"

#include "generators/pictures/fonts.h"
#include "generators/pictures/palette.h"
#include "generators/pictures/world_map.h"

#include <gtest/gtest.h>

namespace quorvane::pictures {
namespace {

// Quantized: x = q * 0.5 + 10, y = q * 0.25 + 20. Arc 0 and arc 1 make a
// closed square; arc 2 is arc 1 backwards.
const char kSquare[] = R"({"type": "Topology",
  "transform": {"scale": [0.5, 0.25], "translate": [10, 20]},
  "arcs": [[[0, 0], [4, 0], [0, 4]], [[4, 4], [-4, 0], [0, -4]], [[0, 0], [0, 4], [4, 0]]],
  "objects": {
    "forward": {"type": "Polygon", "arcs": [[0, 1]]},
    "reversed": {"type": "GeometryCollection", "geometries": [{"type": "MultiPolygon", "arcs": [[[0, -3]]]}]},
    "bad_index": {"type": "Polygon", "arcs": [[0, 7]]},
    "open": {"type": "Polygon", "arcs": [[0]]},
    "odd": {"type": "Sphere"}
  }})";

TEST(TopoJson, DecodesDeltasUnderTheTransformAndStitchesArcs)
{
    // clang-format off
    const Ring square = {
        {10, 20},
        {12, 20},
        {12, 21},
        {10, 21},
        {10, 20},
    };
    // clang-format on
    for (const char* object : {"forward", "reversed"}) {
        const std::vector<Polygon> polygons = ReadTopoJsonPolygons(kSquare, object);
        ASSERT_EQ(polygons.size(), 1u) << object;
        ASSERT_EQ(polygons[0].size(), 1u) << object;
        EXPECT_EQ(polygons[0][0], square) << object;
    }
}

TEST(TopoJson, WithoutTransformPositionsAreAbsolute)
{
    const char json[] = R"({"type": "Topology", "arcs": [[[1, 1], [3, 1], [3, 2], [1, 1]]],
      "objects": {"land": {"type": "Polygon", "arcs": [[0]]}}})";
    const std::vector<Polygon> polygons = ReadTopoJsonPolygons(json, "land");
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0][0], (Ring{{1, 1}, {3, 1}, {3, 2}, {1, 1}}));
}

TEST(TopoJson, RejectsWhatIsNotAPolygonTopology)
{
    for (const char* object : {"bad_index", "open", "odd", "missing"})
        EXPECT_THROW(ReadTopoJsonPolygons(kSquare, object), TopoJsonError) << object;
    EXPECT_THROW(ReadTopoJsonPolygons("{", "land"), TopoJsonError);
    EXPECT_THROW(ReadTopoJsonPolygons(R"({"type": "Feature"})", "land"), TopoJsonError);
}

bool IsLand(const QImage& map, int lon, int lat)
{
    return map.pixel(360 + 2 * lon, 180 - 2 * lat) == kLand;
}

TEST(WorldMapDrawing, RingsAcrossTheAntimeridianAndRoundThePole)
{
    // An island from 170E across 180 to 170W, written as the data writes it;
    // and a southern cap at 80S that goes once round the pole.
    // clang-format off
    const Ring island = {
        {170, 10},
        {-170, 10},
        {-170, 20},
        {170, 20},
        {170, 10},
    };
    // clang-format on
    Ring cap;
    for (int lon = -180; lon <= 180; lon += 10)
        cap.emplace_back(lon, -80);
    cap.emplace_back(-180, -80);
    const QImage map = DrawWorldMap({{island}, {cap}}, LoadTypefaces());

    EXPECT_TRUE(IsLand(map, 175, 15));
    EXPECT_TRUE(IsLand(map, -175, 15));
    EXPECT_FALSE(IsLand(map, 15, 15)) << "the island must not span the map the long way";
    EXPECT_FALSE(IsLand(map, -100, 17));
    for (int lon : {-170, -100, 10, 100, 170}) {
        EXPECT_TRUE(IsLand(map, lon, -83)) << lon;
        EXPECT_FALSE(IsLand(map, lon, -76)) << lon;
    }
}

}  // namespace
}  // namespace quorvane::pictures
