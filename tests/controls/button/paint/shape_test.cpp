/*
 * Tests the shape functions that turn a button type and client size into an inner content
 * rectangle and a clipping Region. InnerRectFor is checked per type against fixed margins.
 * OutlineFor is checked through Missing, which lists the client pixels a region leaves out, so the
 * cut corners compare as sets. Values outside the known types, such as 0, 15, -7 and 99, are
 * expected to behave like the plain full shape.
 */
#include "controls/button/paint/shape.h"

#include "platform/surface/surface.h"

#include <set>
#include <utility>

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

using Pixels = std::set<std::pair<int, int>>;

// Pixels of the W x H client area outside the region.
Pixels Missing(const Region& r, int w, int h)
{
    Pixels out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!r.Contains(x, y))
                out.insert({x, y});
    return out;
}

}  // namespace

// On a 100 x 30 client the rects read as left, top, right, bottom. Most types inset by 4 on each
// side, types 7, 10 and 13 by 3, and type 14 by 6 at the top-left but by 4 at the bottom-right.
TEST(InnerRectFor, StyleMargins)
{
    // clang-format off
    struct Row {
        int type;
        Rect inner;
    } rows[] = {
        {1, {4, 4, 96, 26}},
        {2, {4, 4, 96, 26}},
        {6, {4, 4, 96, 26}},
        {7, {3, 3, 97, 27}},
        {10, {3, 3, 97, 27}},
        {13, {3, 3, 97, 27}},
        {14, {6, 6, 96, 26}},
        {0, {4, 4, 96, 26}},
        {15, {4, 4, 96, 26}},
        {-7, {4, 4, 96, 26}},
    };
    // clang-format on
    for (const auto& r : rows)
        EXPECT_EQ(InnerRectFor(static_cast<ButtonType>(r.type), 100, 30), r.inner) << "type " << r.type;
}

// Types 1 and 14 cut all four corner pixels, and type 5 cuts only the bottom-left and top-right
// corners. Types 3 and 4 cut three pixels at each corner, and every other listed value keeps the
// whole rectangle.
TEST(OutlineFor, CutPixelsByStyle)
{
    const int w = 100, h = 30;
    // clang-format off
    const Pixels four = {
        {0, 29},
        {99, 0},
        {0, 0},
        {99, 29},
    };
    // clang-format on
    // clang-format off
    const Pixels two = {
        {0, 29},
        {99, 0},
    };
    // clang-format on
    // clang-format off
    const Pixels rounded = {
        {0, 0},
        {1, 0},
        {0, 1},
        {0, 29},
        {1, 29},
        {0, 28},
        {98, 0},
        {99, 0},
        {99, 1},
        {98, 29},
        {99, 29},
        {99, 28},
    };
    // clang-format on
    // clang-format off
    struct Row {
        int type;
        Pixels missing;
    } rows[] = {
        {1, four},
        {14, four},
        {5, two},
        {3, rounded},
        {4, rounded},
        {2, {}},
        {6, {}},
        {11, {}},
        {12, {}},
        {0, {}},
        {99, {}},
    };
    // clang-format on
    for (const auto& r : rows)
        EXPECT_EQ(Missing(OutlineFor(static_cast<ButtonType>(r.type), w, h), w, h), r.missing) << "type " << r.type;
}

// The Oval region must match, pixel for pixel, what FillEllipse paints into the same box.
TEST(OutlineFor, OvalIsThePaintedEllipse)
{
    const int w = 40, h = 21;
    const Region oval = OutlineFor(ButtonType::Oval, w, h);
    Surface painted(w, h, 0xFFFFFF);
    painted.FillEllipse(Rect{0, 0, w, h}, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            EXPECT_EQ(oval.Contains(x, y), painted.GetPixel(x, y) == 0) << x << "," << y;
    EXPECT_FALSE(oval.Contains(0, 0));
    EXPECT_TRUE(oval.Contains(20, 10));
}

// A zero width or zero height yields an empty region rather than a degenerate one.
TEST(OutlineFor, EmptyClientGivesEmptyOutline)
{
    EXPECT_TRUE(OutlineFor(ButtonType::OutlinedBevel, 100, 0).IsEmpty());
    EXPECT_TRUE(OutlineFor(ButtonType::Oval, 0, 30).IsEmpty());
}
