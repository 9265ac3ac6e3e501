/*
 * Checks Surface's drawing primitives pixel by pixel against sets built with the pixel helpers.
 * Fills are half-open: the left and top edges are painted, the right and bottom edges are not.
 * Frames grow inward from their box. Lines leave out their end point. Ellipses fill their box
 * symmetrically. Focus rectangles invert a checkerboard of border pixels that a second call
 * undoes. Out-of-range pixel access, extreme int coordinates and an empty surface must all leave
 * the image untouched or clip cleanly.
 */
#include "platform/surface/surface.h"
#include "tests/support/pixel_helpers.h"

#include <climits>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using pixels::Pixel;
using pixels::PixelsInside;
using pixels::PixelsNot;
using pixels::PixelsOf;

constexpr ColorValue kWhite = Rgb(255, 255, 255);
// Distinct from white, so PixelsOf(s, kInk) picks out exactly the drawn pixels.
constexpr ColorValue kInk = Rgb(10, 20, 30);

TEST(SurfaceFill, IncludesLeftTopAndExcludesRightBottom)
{
    Surface s(10, 10, kWhite);
    // Columns 2 to 4 and rows 3 to 6 are painted: 3 x 4 = 12 pixels.
    s.FillRect(Rect{2, 3, 5, 7}, kInk);
    EXPECT_EQ(PixelsOf(s, kInk), PixelsInside(Rect{2, 3, 5, 7}));
}

// The painted count is taken after clipping to the 10 x 10 surface. "Straddles corner" keeps
// columns 0 to 1 and rows 0 to 2, which is 2 x 3 = 6 pixels. "Covers everything" keeps all 100.
// The INT32 extremes check that clipping still gives these counts at the ends of the int range.
TEST(SurfaceFill, BadRectanglesDrawNothingOrClip)
{
    // clang-format off
    struct Case {
        const char* name;
        Rect rect;
        size_t painted;
    } cases[] = {
        {"zero width", Rect{3, 3, 3, 8}, 0},
        {"inverted", Rect{8, 8, 2, 2}, 0},
        {"negative size", Rect::FromSize(5, 5, -3, -3), 0},
        {"far left", Rect{INT32_MIN, 0, -100, 10}, 0},
        {"far right", Rect{1000000, 0, INT32_MAX, 10}, 0},
        {"covers everything", Rect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, 100},
        {"straddles corner", Rect{-5, -5, 2, 3}, 6},
    };
    // clang-format on
    for (const Case& c : cases) {
        Surface s(10, 10, kWhite);
        s.FillRect(c.rect, kInk);
        EXPECT_EQ(PixelsOf(s, kInk).size(), c.painted) << c.name;
    }
}

// Expected outline: every pixel of outer whose position is not also inside inner.
std::set<Pixel> Ring(const Rect& outer, const Rect& inner)
{
    std::set<Pixel> ring = PixelsInside(outer);
    for (const Pixel& p : PixelsInside(inner))
        ring.erase(p);
    return ring;
}

TEST(SurfaceFrame, OutlineOfWidthOneAndTwoLiesInsideTheBox)
{
    // At width 1 the hole is the box shrunk by one on each side, {2,2,8,7}. At width 2 it shrinks
    // by two, {3,3,7,6}, so the pen never paints outside the box.
    const Rect box{1, 1, 9, 8};
    Surface one(10, 10, kWhite);
    one.FrameRect(box, kInk, 1);
    EXPECT_EQ(PixelsOf(one, kInk), Ring(box, Rect{2, 2, 8, 7}));

    Surface two(10, 10, kWhite);
    two.FrameRect(box, kInk, 2);
    EXPECT_EQ(PixelsOf(two, kInk), Ring(box, Rect{3, 3, 7, 6}));
}

TEST(SurfaceFrame, ThinBoxesBecomeOneRowOrColumnOrAreFilled)
{
    Surface s(10, 10, kWhite);
    s.FrameRect(Rect{2, 4, 8, 5}, kInk, 1);  // height 1
    EXPECT_EQ(PixelsOf(s, kInk), PixelsInside(Rect{2, 4, 8, 5}));

    Surface t(10, 10, kWhite);
    t.FrameRect(Rect{4, 1, 5, 9}, kInk, 1);  // width 1
    EXPECT_EQ(PixelsOf(t, kInk), PixelsInside(Rect{4, 1, 5, 9}));

    Surface u(10, 10, kWhite);
    // Shrinking {1,1,5,5} by two on each side leaves the empty {3,3,3,3}, so the whole 4 x 4 box
    // is painted.
    u.FrameRect(Rect{1, 1, 5, 5}, kInk, 2);  // no hole left at width 2
    EXPECT_EQ(PixelsOf(u, kInk), PixelsInside(Rect{1, 1, 5, 5}));
}

TEST(SurfaceFrame, BoxFollowsTheCurrentPenWidth)
{
    // The flat group-frame look: a white box at width 2, then black at 1.
    Surface s(100, 50, Rgb(200, 200, 200));
    // DrawBox takes its outline width from the current pen. The white box covers columns 1 to 2
    // and 98 to 99, and rows 7 to 8 and 48 to 49. The black width-1 box then overwrites only
    // column 0 or 99 and row 6 or 49. So (98,48) stays white, (3,9) lies inside both rings and
    // stays grey, and (50,5) lies above both boxes.
    s.SetPenWidth(2);
    s.DrawBox(Rect{1, 7, 100, 50}, kWhite, false);
    s.SetPenWidth(1);
    s.DrawBox(Rect{0, 6, 100, 50}, 0, false);
    EXPECT_EQ(s.PenWidth(), 1);
    EXPECT_EQ(s.GetPixel(0, 6), 0u);
    EXPECT_EQ(s.GetPixel(99, 49), 0u);
    EXPECT_EQ(s.GetPixel(1, 7), kWhite);
    EXPECT_EQ(s.GetPixel(2, 8), kWhite);
    EXPECT_EQ(s.GetPixel(98, 48), kWhite);
    EXPECT_EQ(s.GetPixel(3, 9), Rgb(200, 200, 200));
    EXPECT_EQ(s.GetPixel(50, 5), Rgb(200, 200, 200));

    // A width of 0 reads back as 1.
    s.SetPenWidth(0);
    EXPECT_EQ(s.PenWidth(), 1);
    // With the last argument true, ink ends up on every pixel of the box, interior included.
    s.DrawBox(Rect{20, 20, 30, 30}, kInk, true);
    EXPECT_EQ(PixelsOf(s, kInk), PixelsInside(Rect{20, 20, 30, 30}));
}

// A line paints one pixel per step of its longer axis, from its start up to
// but not including its end.
TEST(SurfaceLine, LeavesOutItsEndPoint)
{
    // clang-format off
    struct Case {
        int x1, y1, x2, y2;
    } cases[] = {
        {0, 5, 20, 5},
        {19, 5, 0, 5},
        {3, 0, 3, 19},
        {3, 19, 3, 0},
        {0, 0, 7, 7},
        {7, 7, 0, 0},
        {2, 1, 17, 6},
        {17, 6, 2, 1},
        {1, 2, 6, 17},
        {6, 17, 1, 2},
        {15, 2, 3, 14},
        {0, 19, 19, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2);
        Surface s(20, 20, kWhite);
        s.DrawLine(c.x1, c.y1, c.x2, c.y2, kInk);
        const auto painted = PixelsOf(s, kInk);
        // The longer axis sets the pixel count. For example, {2,1,17,6} has dx 15 and dy 5, so 15
        // pixels.
        const int steps = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
        EXPECT_EQ(painted.size(), size_t(steps));
        EXPECT_TRUE(painted.count({c.x1, c.y1}));
        EXPECT_FALSE(painted.count({c.x2, c.y2}));
        // 8-connected and never further than half a pixel off the ideal line.
        for (auto [x, y] : painted) {
            // cross equals dx times the vertical gap for a shallow line, or dy times the
            // horizontal gap for a steep one. Dividing by steps therefore gives the minor-axis
            // distance from the ideal line.
            const double cross = double(x - c.x1) * (c.y2 - c.y1) - double(y - c.y1) * (c.x2 - c.x1);
            EXPECT_LE(std::abs(cross) / steps, 0.5 + 1e-9) << x << "," << y;
        }
    }
}

// Worked by hand: where the ideal line passes exactly between two pixels, the step rounds away
// from the start point, so a line and its reverse are not the same pixels.
TEST(SurfaceLine, HalfPixelTiesRoundAwayFromTheStart)
{
    // clang-format off
    struct Case {
        int x1, y1, x2, y2;
        std::set<Pixel> pixels;
    } cases[] = {
        // Shallow, 4 across and 2 down: ties at x = 1 (y 0.5) and x = 3 (y 1.5).
        {0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
        {4, 2, 0, 0, {{4, 2}, {3, 1}, {2, 1}, {1, 0}}},
        // Steep, 2 across and 4 down: ties at y = 1 and y = 3.
        {0, 0, 2, 4, {{0, 0}, {1, 1}, {1, 2}, {2, 3}}},
        {2, 4, 0, 0, {{2, 4}, {1, 3}, {1, 2}, {0, 1}}},
        // Leftwards and down.
        {4, 0, 0, 2, {{4, 0}, {3, 1}, {2, 1}, {1, 2}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2);
        Surface s(6, 6, kWhite);
        s.DrawLine(c.x1, c.y1, c.x2, c.y2, kInk);
        EXPECT_EQ(PixelsOf(s, kInk), c.pixels);
    }
}

TEST(SurfaceLine, ClipsFarAwayEndPointsAndSkipsEmptyLines)
{
    Surface s(30, 20, kWhite);
    // The start equals the end, so there are zero steps and nothing is painted.
    s.DrawLine(4, 4, 4, 4, kInk);
    EXPECT_TRUE(PixelsOf(s, kInk).empty());

    s.DrawLine(0, 5, 30, 5, kInk);  // the whole row, right edge included
    EXPECT_EQ(PixelsOf(s, kInk), PixelsInside(Rect{0, 5, 30, 6}));

    Surface far(30, 20, kWhite);
    far.DrawLine(-1000000000, 7, 1000000000, 7, kInk);
    EXPECT_EQ(PixelsOf(far, kInk), PixelsInside(Rect{0, 7, 30, 8}));

    Surface diagonal(30, 20, kWhite);
    // Only the 20 rows limit this diagonal, so pixels (0,0) to (19,19) are painted.
    diagonal.DrawLine(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, kInk);
    std::set<Pixel> expected;
    for (int i = 0; i < 20; ++i)
        expected.insert({i, i});
    EXPECT_EQ(PixelsOf(diagonal, kInk), expected);

    Surface outside(30, 20, kWhite);
    // Every y along this line is negative, and the second line's x lies far right of the surface.
    outside.DrawLine(-50, -40, 100, -1, kInk);
    outside.DrawLine(INT32_MAX, 0, INT32_MAX, 19, kInk);
    EXPECT_TRUE(PixelsOf(outside, kInk).empty());
}

TEST(SurfaceLine, BevelCornersFollowFromTheEndPointRule)
{
    // Outer bevel on a 4 x 3 area: left/top in c1, right/bottom in c2; both
    // the top-right and the bottom-left corner take c2.
    constexpr ColorValue c1 = Rgb(1, 1, 1), c2 = Rgb(2, 2, 2);
    Surface s(4, 3, kWhite);
    s.SetPenColor(c1);
    // The first line paints (0,2) and (0,1), then the second paints (0,0) to (2,0). With c2, the
    // third line paints (3,0) and (3,1). The last line paints (3,2) down to (0,2), overwriting
    // (0,2) in c2. Its excluded end, (-1,2), falls off the surface.
    s.MoveTo(0, 2);
    s.LineTo(0, 0);
    s.LineTo(3, 0);
    s.SetPenColor(c2);
    s.LineTo(3, 2);
    s.LineTo(-1, 2);
    EXPECT_EQ(PixelsOf(s, c1), (std::set<Pixel>{{0, 1}, {0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(PixelsOf(s, c2), (std::set<Pixel>{{3, 0}, {3, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}}));
}

// Mirrors each pixel across the box's centre lines. For box {2,3,14,9}, x 2 pairs with 2+14-1-2 =
// 13.
void ExpectSymmetric(const std::set<Pixel>& pixels, const Rect& box)
{
    for (auto [x, y] : pixels) {
        EXPECT_TRUE(pixels.count({box.left + box.right - 1 - x, y})) << x << "," << y;
        EXPECT_TRUE(pixels.count({x, box.top + box.bottom - 1 - y})) << x << "," << y;
    }
}

TEST(SurfaceEllipse, FillsItsBoundingBoxSymmetrically)
{
    // clang-format off
    const Rect boxes[] = {
        {2, 3, 14, 9},
        {0, 0, 1, 1},
        {1, 1, 3, 3},
        {4, 2, 9, 13},
        {0, 0, 20, 20},
        {3, 5, 16, 6},
    };
    // clang-format on
    for (const Rect& box : boxes) {
        SCOPED_TRACE(::testing::Message() << box.left << "," << box.top << "," << box.right << "," << box.bottom);
        Surface s(20, 20, kWhite);
        s.FillEllipse(box, kInk);
        const auto pixels = PixelsOf(s, kInk);
        // The ink's bounds equal the box, so the ellipse touches all four sides. This includes the
        // 1 x 1 box and the one-row box {3,5,16,6}.
        EXPECT_EQ(pixels::BoundsOf(pixels), box);
        ExpectSymmetric(pixels, box);
    }
    Surface tiny(4, 4, kWhite);
    tiny.FillEllipse(Rect{1, 1, 3, 3}, kInk);  // a 2 x 2 ellipse is its box
    EXPECT_EQ(PixelsOf(tiny, kInk).size(), 4u);
}

// Worked by hand: a pixel is in when its centre is inside the ellipse of the box (9 x 7 at (1, 2):
// semi-axes 4.5 and 3.5); no centre lies on the curve, so every row's span is exact.
TEST(SurfaceEllipse, SmallBoxRowByRow)
{
    // Row 2 worked through: the centre y is 2.5, which is 3 from the box centre 5.5. That leaves a
    // half-width of 4.5 x sqrt(1 - (3/3.5)^2), about 2.32. Pixel centres x + 0.5 within 2.32 of
    // 5.5 give x 3 to 7, so the span is [3,8).
    const Rect box{1, 2, 10, 9};
    // clang-format off
    const struct {
        // The half-open column span [x0, x1) that is filled on row y.
        int y, x0, x1;
    } rows[] = {
        {2, 3, 8},
        {3, 2, 9},
        {4, 1, 10},
        {5, 1, 10},
        {6, 1, 10},
        {7, 2, 9},
        {8, 3, 8},
    };
    // clang-format on
    Surface s(12, 11, kWhite);
    s.FillEllipse(box, kInk);
    std::set<Pixel> expected;
    for (const auto& row : rows) {
        for (int x = row.x0; x < row.x1; ++x)
            expected.insert({x, row.y});
    }
    EXPECT_EQ(PixelsOf(s, kInk), expected);
}

TEST(SurfaceEllipse, OutlineIsARingInsideTheBoxAroundTheFill)
{
    const Rect box{1, 2, 19, 14};
    constexpr ColorValue kFill = Rgb(0, 200, 0);
    Surface s(20, 16, kWhite);
    s.DrawEllipse(box, kInk, kFill, 2);
    Surface solid(20, 16, kWhite);
    solid.FillEllipse(box, kInk);

    auto pen = PixelsOf(s, kInk);
    auto fill = PixelsOf(s, kFill);
    std::set<Pixel> both = pen;
    both.insert(fill.begin(), fill.end());
    // The outline and fill together must match FillEllipse exactly, so the pen lies inside the
    // oval instead of around it.
    EXPECT_EQ(both, PixelsOf(solid, kInk));  // nothing outside the filled oval
    ExpectSymmetric(pen, box);
    // Two pixels thick at the ends of both axes.
    EXPECT_EQ(s.GetPixel(1, 7), kInk);
    EXPECT_EQ(s.GetPixel(2, 7), kInk);
    EXPECT_EQ(s.GetPixel(3, 7), kFill);
    EXPECT_EQ(s.GetPixel(10, 2), kInk);
    EXPECT_EQ(s.GetPixel(10, 3), kInk);
    EXPECT_EQ(s.GetPixel(10, 4), kFill);
    EXPECT_EQ(s.GetPixel(18, 8), kInk);
    EXPECT_EQ(s.GetPixel(0, 7), kWhite);

    Surface ring(20, 16, kWhite);
    // The outline-only call leaves the interior at the background colour: (2,7) stays white at
    // width 1.
    ring.DrawEllipseOutline(box, kInk, 1);
    EXPECT_EQ(ring.GetPixel(1, 7), kInk);
    EXPECT_EQ(ring.GetPixel(2, 7), kWhite);
}

TEST(SurfaceEllipse, HugeOrFarAwayBoxesAreSafe)
{
    Surface s(20, 20, kWhite);
    // 400 is the whole 20 x 20 surface, so the two calls together leave no white pixel.
    s.FillEllipse(Rect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, kInk);  // beyond the size limit
    s.DrawEllipse(Rect{-3000000, -3000000, 3000000, 3000000}, kInk, kInk, 2);  // covers all
    EXPECT_EQ(PixelsOf(s, kInk).size(), 400u);
    Surface t(20, 20, kWhite);
    t.DrawEllipse(Rect{1000000, 5, 1000010, 15}, kInk, kInk, 2);
    // One box lies far to the right and one is inverted. Neither may paint.
    t.DrawEllipse(Rect{5, 5, 2, 2}, kInk, kInk, 2);
    EXPECT_TRUE(PixelsOf(t, kInk).empty());
}

TEST(SurfaceFocus, InvertsEveryOtherBorderPixelAndUndoesItself)
{
    Surface s(12, 10, kWhite);
    s.FillRect(Rect{0, 0, 6, 10}, kInk);
    // A detached copy, so later drawing on s does not change the reference image.
    const QImage before = s.Image().copy();
    const Rect r{1, 2, 11, 9};
    s.InvertFocusRect(r);

    std::set<Pixel> expected;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            // Only border pixels whose x + y is even are inverted.
            const bool border = x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1;
            if (border && (x + y) % 2 == 0)
                expected.insert({x, y});
        }
    std::set<Pixel> changed;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (s.Image().pixel(x, y) != before.pixel(x, y)) {
                changed.insert({x, y});
                // Only the low 24 bits are compared, so each changed pixel is the bitwise
                // complement of its old RGB and alpha is ignored.
                EXPECT_EQ(s.Image().pixel(x, y) & 0xFFFFFF, ~before.pixel(x, y) & 0xFFFFFF);
            }
    EXPECT_EQ(changed, expected);

    s.InvertFocusRect(r);
    EXPECT_EQ(s.Image(), before);
}

TEST(SurfaceFocus, OneRowAndClippedRectanglesStayReversible)
{
    Surface s(8, 8, kWhite);
    // The top and bottom edges are the same row, so each pixel is inverted once: x + 3 is even at
    // x 1, 3, 5 and 7, giving 4 pixels.
    s.InvertFocusRect(Rect{0, 3, 8, 4});  // one row: each pixel once
    EXPECT_EQ(PixelsNot(s, kWhite).size(), 4u);
    s.InvertFocusRect(Rect{0, 3, 8, 4});
    // Each clipped, huge or inverted call is either paired with its twin or paints nothing, so the
    // surface must end up all white.
    s.InvertFocusRect(Rect{-5, -5, 4, 4});
    s.InvertFocusRect(Rect{-5, -5, 4, 4});
    s.InvertFocusRect(Rect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX});
    s.InvertFocusRect(Rect{6, 6, 2, 2});
    EXPECT_TRUE(PixelsNot(s, kWhite).empty());
}

TEST(SurfacePixels, RoundTripAndOutOfRange)
{
    Surface s(5, 4, kWhite);
    s.SetPixel(4, 3, Rgb(1, 2, 3));
    EXPECT_EQ(s.GetPixel(4, 3), Rgb(1, 2, 3));
    EXPECT_EQ(s.Image().pixel(4, 3), qRgb(1, 2, 3));  // 0x00BBGGRR in, RGB out
    s.SetPixel(5, 0, kInk);
    s.SetPixel(-1, 0, kInk);
    s.SetPixel(0, INT32_MAX, kInk);
    EXPECT_EQ(PixelsNot(s, kWhite).size(), 1u);
    EXPECT_EQ(s.GetPixel(5, 0), Surface::kNoPixel);
    EXPECT_EQ(s.GetPixel(INT32_MIN, 0), Surface::kNoPixel);

    // A system colour is stored as its TranslateColor value, not as the raw value.
    s.SetPixel(0, 0, SystemColor(kColorButtonFace));
    EXPECT_EQ(s.GetPixel(0, 0), TranslateColor(SystemColor(kColorButtonFace)));
}

TEST(SurfaceState, ClearAndResizeUseTheBackgroundColour)
{
    Surface s(4, 4, kWhite);
    s.SetBackColor(Rgb(9, 9, 9));
    s.SetPixel(1, 1, kInk);
    // Resize keeps the old pixels and fills only the new area with the background colour. Clear
    // then fills all 6 x 3 = 18 pixels with it.
    s.Resize(6, 3);
    EXPECT_EQ(s.Width(), 6);
    EXPECT_EQ(s.GetPixel(1, 1), kInk);  // kept
    EXPECT_EQ(s.GetPixel(0, 0), kWhite);
    EXPECT_EQ(s.GetPixel(5, 2), Rgb(9, 9, 9));  // new area
    s.Clear();
    EXPECT_EQ(PixelsOf(s, Rgb(9, 9, 9)).size(), 18u);

    // A negative width empties the surface, and the height reads 0 as well.
    s.Resize(-3, 10);
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(s.Height(), 0);
}

TEST(SurfaceState, EmptySurfaceIgnoresEveryOperation)
{
    // A default-constructed Surface is empty. Every call below must do nothing, and Copy returns a
    // null image.
    Surface s;
    s.Clear();
    s.FillRect(Rect{0, 0, 10, 10}, kInk);
    s.FrameRect(Rect{0, 0, 10, 10}, kInk, 2);
    s.DrawLine(0, 0, 10, 10, kInk);
    s.DrawEllipse(Rect{0, 0, 10, 10}, kInk, kInk);
    s.InvertFocusRect(Rect{0, 0, 10, 10});
    s.SetPixel(0, 0, kInk);
    s.DrawText(QStringLiteral("&Text"), Rect{0, 0, 10, 10}, kTextCenter);
    EXPECT_EQ(s.GetPixel(0, 0), Surface::kNoPixel);
    EXPECT_TRUE(s.Copy(Rect{0, 0, 10, 10}).isNull());
}

}  // namespace
}  // namespace quorvane
