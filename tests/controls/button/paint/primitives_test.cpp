/*
 * Tests the ButtonPrimitives drawing calls against small in-memory Surfaces that start out filled
 * with a white background. Each test builds a primitives object over a surface and a Context that
 * holds little more than the client size, then draws. It reads back every pixel that differs from
 * the background and compares the result with the exact expected positions and colours. The tests
 * cover the edge rules for rectangles, lines, bevels, single pixels, ellipses and the focus
 * rectangle, plus overflow errors and the colour-shifting helpers.
 */
#include "controls/button/paint/primitives.h"

#include "platform/checked.h"

#include <climits>
#include <map>
#include <set>
#include <utility>

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// Painted counts any pixel other than kBack as drawn, so the pen colours below must all differ
// from it; the four pens are distinct so an expected map can tell which edge drew a pixel.
constexpr ColorValue kBack = 0x00FFFFFF;
constexpr ColorValue kC1 = 0x000011, kC2 = 0x000022, kC3 = 0x000033, kC4 = 0x000044;

// Only the client size is set; every other Context field keeps its default, so tests that depend
// on focus, innerRect, text colour or soft bevel set those fields themselves.
ButtonPrimitives::Context Ctx(int w, int h)
{
    ButtonPrimitives::Context c;
    c.clientWidth = w;
    c.clientHeight = h;
    return c;
}

// Every pixel that is not the background, as (x, y) -> colour.
std::map<std::pair<int, int>, ColorValue> Painted(const Surface& s)
{
    // The map is ordered by (x, y), so equality with an expected map compares the full set of
    // drawn pixels regardless of the order they were drawn in.
    std::map<std::pair<int, int>, ColorValue> out;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (s.GetPixel(x, y) != kBack)
                out[{x, y}] = s.GetPixel(x, y);
    return out;
}

}  // namespace

// Pins the box convention: a fill covers x to x+w-1 and y to y+h-1, an outline draws the ring of
// pixels just inside that box, and a width or height of zero or less draws nothing. Example: a
// fill at (1,1) of size 2 paints columns 1 and 2 and never column 3.
TEST(DrawRect, FillAndOutline)
{
    // clang-format off
    struct Row {
        const char* name;
        int x, y, w, h;
        bool outline;
        std::set<std::pair<int, int>> pixels;
    } rows[] = {
        {"fill excludes right and bottom", 1, 1, 2, 2, false, {{1, 1}, {2, 1}, {1, 2}, {2, 2}}},
        {"outline is one pixel inside", 0, 0, 3, 3, true,
         {{0, 0},
          {1, 0},
          {2, 0},
          {0, 1},
          {2, 1},
          {0, 2},
          {1, 2},
          {2, 2}}},
        {"outline of width 1 is a column", 1, 0, 1, 3, true, {{1, 0}, {1, 1}, {1, 2}}},
        {"outline of height 1 is a row", 0, 2, 3, 1, true, {{0, 2}, {1, 2}, {2, 2}}},
        {"fill of width 0 paints nothing", 1, 1, 0, 3, false, {}},
        {"fill of negative height paints nothing", 1, 3, 2, -2, false, {}},
    };
    // clang-format on
    for (const auto& r : rows) {
        // Each row gets a fresh surface, so pixels from an earlier row cannot show up in a later
        // comparison.
        Surface s(5, 5, kBack);
        ButtonPrimitives(s, Ctx(5, 5)).DrawRect(r.x, r.y, r.w, r.h, kC1, r.outline);
        std::set<std::pair<int, int>> got;
        for (const auto& [xy, c] : Painted(s)) {
            got.insert(xy);
            // Every drawn pixel must be the one colour passed in; this also shows the outline and
            // fill paths use the same pen.
            EXPECT_EQ(c, kC1) << r.name;
        }
        EXPECT_EQ(got, r.pixels) << r.name;
    }
}

// The far edge is x + w: INT_MAX - 1 + 5 goes past the int range, and for the ellipse INT_MIN + 1
// + (-5) goes below it. Both calls must throw OverflowError instead of drawing with a wrapped
// value.
TEST(DrawRect, FarEdgeBeyond32BitsFails)
{
    Surface s(4, 4, kBack);
    ButtonPrimitives p(s, Ctx(4, 4));
    EXPECT_THROW(p.DrawRect(INT_MAX - 1, 0, 5, 1, kC1, false), OverflowError);
    EXPECT_THROW(p.DrawEllipse(0, INT_MIN + 1, 2, -5, kC1, kC2), OverflowError);
}

TEST(DrawLine, EndPointStaysUnpainted)
{
    const int w = 6;
    Surface s(w, 7, kBack);
    ButtonPrimitives p(s, Ctx(w, 7));
    // The line runs from x = 0 to x = w = 6 on row 5, yet only columns 0 to 5 are expected,
    // because the end point is not drawn. The zero-length call below must leave no kC2 pixel at
    // all.
    p.DrawLine(0, 5, w, 5, kC1);
    p.DrawLine(2, 2, 2, 2, kC2);  // start equals end: nothing
    std::map<std::pair<int, int>, ColorValue> expected;
    for (int x = 0; x < w; ++x)
        expected[{x, 5}] = kC1;
    EXPECT_EQ(Painted(s), expected);
}

// Only the outer pair is drawn here. The light pen covers the left column above the bottom row and
// the top row short of the right column. The dark pen takes the whole right column and the whole
// bottom row, so it owns the top-right (3,0) and bottom-left (0,2) corners.
TEST(DrawBevel, OuterPairOn4x3)
{
    Surface s(4, 3, kBack);
    ButtonPrimitives(s, Ctx(4, 3)).DrawBevel(kC1, kC2, 0, 0, 0, true);
    // clang-format off
    const std::map<std::pair<int, int>, ColorValue> expected = {
        {{0, 1}, kC1},
        {{0, 0}, kC1},
        {{1, 0}, kC1},
        {{2, 0}, kC1},
        {{3, 0}, kC2},
        {{3, 1}, kC2},
        {{0, 2}, kC2},
        {{1, 2}, kC2},
        {{2, 2}, kC2},
        {{3, 2}, kC2},
    };
    // clang-format on
    EXPECT_EQ(Painted(s), expected);
}

TEST(DrawBevel, BothPairsByEdge)
{
    // offset 0 on 8 x 6: d = 0, R = 7, B = 5.
    Surface s(8, 6, kBack);
    // With four colours the inner pair repeats the outer pattern one pixel in, using R - 1 = 6 and
    // B - 1 = 4. For example, the inner right edge is column 6 for rows 1 to 3, and the inner
    // bottom edge is row 4 for columns 1 to 6.
    ButtonPrimitives(s, Ctx(8, 6)).DrawBevel(kC1, kC2, kC3, kC4, 0, false);
    std::map<std::pair<int, int>, ColorValue> expected;
    for (int y = 1; y <= 4; ++y)
        expected[{0, y}] = kC1;  // outer left
    for (int x = 0; x <= 6; ++x)
        expected[{x, 0}] = kC1;  // outer top
    for (int y = 0; y <= 4; ++y)
        expected[{7, y}] = kC2;  // outer right
    for (int x = 0; x <= 7; ++x)
        expected[{x, 5}] = kC2;  // outer bottom
    for (int y = 2; y <= 3; ++y)
        expected[{1, y}] = kC3;  // inner left
    for (int x = 1; x <= 5; ++x)
        expected[{x, 1}] = kC3;  // inner top
    for (int y = 1; y <= 3; ++y)
        expected[{6, y}] = kC4;  // inner right
    for (int x = 1; x <= 6; ++x)
        expected[{x, 4}] = kC4;  // inner bottom
    EXPECT_EQ(Painted(s), expected);
}

// An offset of -1 moves both rings inward by one pixel, so the outermost ring of the 9 x 7 surface
// stays untouched. The outer pair now sits at d = 1, and the right and bottom edges still own
// their corners, which is why (7,1) is the dark colour.
TEST(DrawBevel, OffsetMinusOneLeavesTheOuterRingAlone)
{
    const int w = 9, h = 7;
    Surface s(w, h, kBack);
    ButtonPrimitives(s, Ctx(w, h)).DrawBevel(kC1, kC2, kC3, kC4, -1, false);
    const auto painted = Painted(s);
    for (const auto& [xy, c] : painted) {
        const auto [x, y] = xy;
        EXPECT_TRUE(x > 0 && y > 0 && x < w - 1 && y < h - 1) << x << "," << y;
    }
    // d = 1, R = 7, B = 5: the corners of the outer pair.
    EXPECT_EQ(s.GetPixel(1, 1), kC1);
    EXPECT_EQ(s.GetPixel(7, 1), kC2);
    EXPECT_EQ(s.GetPixel(1, 5), kC2);
    EXPECT_EQ(s.GetPixel(7, 5), kC2);
    EXPECT_EQ(s.GetPixel(2, 2), kC3);
    EXPECT_EQ(s.GetPixel(6, 4), kC4);
}

// Coordinates left of, above, or past the surface are ignored without an error; only the in-range
// call leaves a pixel.
TEST(PutPixel, SetsOnePixelAndIgnoresOutside)
{
    Surface s(3, 3, kBack);
    ButtonPrimitives p(s, Ctx(3, 3));
    p.PutPixel(2, 1, kC3);
    p.PutPixel(-1, 0, kC3);
    p.PutPixel(3, 3, kC3);
    const std::map<std::pair<int, int>, ColorValue> expected = {{{2, 1}, kC3}};
    EXPECT_EQ(Painted(s), expected);
}

// The ellipse fits the box from (1,1) with size 10, so column 11 lies past its right edge. The
// outline is two pixels thick in the first colour, and the inside is filled with the second
// colour.
TEST(DrawEllipse, TwoPixelOutlineInsideTheBox)
{
    Surface s(12, 12, kBack);
    ButtonPrimitives(s, Ctx(12, 12)).DrawEllipse(1, 1, 10, 10, kC1, kC2);
    EXPECT_EQ(s.GetPixel(0, 6), kBack);  // outside the box
    EXPECT_EQ(s.GetPixel(1, 1), kBack);  // corner of the box, outside the ellipse
    EXPECT_EQ(s.GetPixel(1, 5), kC1);  // outer ring
    EXPECT_EQ(s.GetPixel(2, 5), kC1);  // second pen pixel
    EXPECT_EQ(s.GetPixel(5, 5), kC2);  // interior
    EXPECT_EQ(s.GetPixel(11, 6), kBack);  // right edge excluded
    EXPECT_EQ(s.GetPixel(10, 6), kC1);
}

// The focus rectangle is drawn only when showFocusRect and hasFocus are both true. In the other
// three rows the surface and its text colour must both stay untouched.
TEST(DrawFocus, OnlyWithFocusAndWanted)
{
    // clang-format off
    struct Row {
        bool show, focus, drawn;
    } rows[] = {
        {true, true, true},
        {true, false, false},
        {false, true, false},
        {false, false, false},
    };
    // clang-format on
    for (const auto& r : rows) {
        Surface s(10, 8, kBack);
        // The text colour starts at 0, so the test can tell whether DrawFocus set it to the
        // context's textColor.
        s.SetTextColor(0);
        auto c = Ctx(10, 8);
        // With innerRect {2,2,8,6} the dotted border lands on columns 2 and 7 and rows 2 and 5, so
        // the right and bottom values are exclusive. Only pixels with an even x + y are drawn, and
        // inverting the white background gives 0.
        c.innerRect = Rect{2, 2, 8, 6};
        c.showFocusRect = r.show;
        c.hasFocus = r.focus;
        c.textColor = 0x123456;
        ButtonPrimitives(s, c).DrawFocus();
        const auto painted = Painted(s);
        SCOPED_TRACE(testing::Message() << "show " << r.show << " focus " << r.focus);
        if (!r.drawn) {
            EXPECT_TRUE(painted.empty());
            EXPECT_EQ(s.TextColor(), 0u);
            continue;
        }
        EXPECT_EQ(s.TextColor(), 0x123456u);
        // Inverted border pixels of innerRect with x + y even; nothing inside.
        EXPECT_EQ(s.GetPixel(2, 2), 0u);
        EXPECT_EQ(s.GetPixel(3, 2), kBack);
        EXPECT_EQ(s.GetPixel(7, 5), 0u);
        EXPECT_EQ(s.GetPixel(4, 4), kBack);
        for (const auto& [xy, col] : painted) {
            const auto [x, y] = xy;
            EXPECT_EQ((x + y) % 2, 0);
            EXPECT_TRUE(x == 2 || x == 7 || y == 2 || y == 5) << x << "," << y;
        }
    }
}

// With the same -32 shift on the same input, a soft bevel moves each channel less far than a hard
// bevel does. LightenColor moves each 0xC0 channel toward white, ending at 0xDF.
TEST(ButtonPrimitivesColour, ShiftFollowsSoftBevel)
{
    // The colour helpers work only on values, so an empty surface and a zero client size are
    // enough here.
    Surface s;
    auto c = Ctx(0, 0);
    c.softBevel = true;
    EXPECT_EQ(ButtonPrimitives(s, c).ShiftColor(0xD8E9EC, -32, true), 0xC6D9DCu);
    c.softBevel = false;
    EXPECT_EQ(ButtonPrimitives(s, c).ShiftColor(0xD8E9EC, -32, true), 0xB4C9CCu);
    EXPECT_EQ(ButtonPrimitives(s, c).LightenColor(0xC0C0C0, 128), 0xDFDFDFu);
}
