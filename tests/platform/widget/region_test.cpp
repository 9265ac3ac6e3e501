/*
 * Tests how Region builds shapes, and the transparency mask helper, by comparing sets of pixels.
 * PixelsOfRegion scans a rectangle and collects each pixel the region contains, so a region can be
 * compared with the pixels a Surface actually painted. Ellipses must match painted ovals exactly,
 * differences must be able to cut single pixels, and round rectangles must have quarter-ellipse
 * corners and mirror symmetry. Degenerate or extreme boxes must give empty or clamped regions.
 */
#include "platform/surface/region.h"

#include "platform/surface/surface.h"
#include "platform/widget/transparency_mask.h"
#include "tests/support/pixel_helpers.h"

#include <climits>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using pixels::Pixel;

std::set<Pixel> PixelsOfRegion(const Region& r, const Rect& area)
{
    std::set<Pixel> out;
    // The area is half-open, as the loop bounds show: left and top are included, right and bottom
    // excluded, and only pixels inside it are tested.
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (r.Contains(x, y))
                out.insert({x, y});
    return out;
}

TEST(RegionShapes, EllipseIsTheSamePixelsAsThePaintedOval)
{
    // The boxes include a 1 x 1 box and one partly at negative coordinates. Offsetting by 10 keeps
    // each within the 120 x 40 surface: {-4, -6, 9, 5} becomes {6, 4, 19, 15}.
    for (const Rect& box : {Rect{0, 0, 100, 30}, Rect{3, 2, 14, 17}, Rect{0, 0, 1, 1}, Rect{-4, -6, 9, 5}}) {
        Surface s(120, 40, Rgb(255, 255, 255));
        s.FillEllipse(box.Offset(10, 10), 0);
        const Region r = Region::Ellipse(box.Offset(10, 10));
        // The painted oval is collected as the pixels of colour 0, so region and painting must
        // agree pixel for pixel.
        EXPECT_EQ(PixelsOfRegion(r, Rect{0, 0, 120, 40}), pixels::PixelsOf(s, 0));
        EXPECT_EQ(r.BoundingRect(), box.Offset(10, 10));
    }
}

TEST(RegionShapes, DifferenceCutsCornerPixels)
{
    // A 100 x 30 outline without its four corner pixels.
    const Rect client{0, 0, 100, 30};
    Region outline = Region::FromRect(client);
    for (const Pixel& p : {Pixel{0, 29}, Pixel{99, 0}, Pixel{0, 0}, Pixel{99, 29}})
        outline = outline.Difference(Region::FromRect(Rect::FromSize(p.first, p.second, 1, 1)));
    // 3000 is 100 x 30, and removing four single pixels leaves 2996.
    EXPECT_EQ(PixelsOfRegion(outline, client).size(), 3000u - 4);
    for (const Pixel& p : {Pixel{0, 0}, Pixel{99, 0}, Pixel{0, 29}, Pixel{99, 29}})
        EXPECT_FALSE(outline.Contains(p.first, p.second));
    EXPECT_TRUE(outline.Contains(1, 0));
    EXPECT_TRUE(outline.Contains(0, 1));
    // x 100 is past the right edge, which is exclusive.
    EXPECT_FALSE(outline.Contains(100, 5));

    // Three pixels at each corner: a 2 x 1 pair and one below or above it.
    Region cut = Region::FromRect(client);
    // Each corner loses a 2 x 1 pair plus the pixel next to it, 3 per corner, so 12 pixels in all.
    for (const Rect& r : {Rect{0, 0, 2, 1}, Rect{0, 29, 2, 30}, Rect{98, 0, 100, 1}, Rect{98, 29, 100, 30},
                          Rect{0, 1, 1, 2}, Rect{0, 28, 1, 29}, Rect{99, 1, 100, 2}, Rect{99, 28, 100, 29}})
        cut = cut.Difference(Region::FromRect(r));
    EXPECT_EQ(PixelsOfRegion(cut, client).size(), 3000u - 12);
}

TEST(RegionShapes, RoundRectRoundsOnlyItsCorners)
{
    const Rect box{0, 0, 40, 20};
    const Region r = Region::RoundRect(box, 10, 8);
    const auto pixels = PixelsOfRegion(r, box);
    EXPECT_EQ(r.BoundingRect(), box);
    EXPECT_FALSE(r.Contains(0, 0));
    EXPECT_FALSE(r.Contains(39, 19));
    EXPECT_TRUE(r.Contains(20, 0));  // straight top edge
    EXPECT_TRUE(r.Contains(0, 10));  // straight left edge
    // Mirroring each pixel across the centres, x to 39 - x and y to 19 - y, must land on another
    // pixel of the shape.
    for (auto [x, y] : pixels) {
        EXPECT_TRUE(pixels.count({39 - x, y}));
        EXPECT_TRUE(pixels.count({x, 19 - y}));
    }
    // Each corner is a quarter of the 10 x 8 ellipse.
    const Region oval = Region::Ellipse(Rect{0, 0, 10, 8});
    // The top-left 5 x 4 block is half the 10 x 8 corner size in each direction, so it must be
    // exactly the top-left quarter of that ellipse.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(r.Contains(x, y), oval.Contains(x, y)) << x << "," << y;

    EXPECT_EQ(Region::RoundRect(box, 0, 0), Region::FromRect(box));
    EXPECT_EQ(Region::RoundRect(box, 1000, 1000), Region::Ellipse(box));  // corners clamped to the box
}

TEST(RegionShapes, BadBoxesGiveEmptyOrClampedRegions)
{
    EXPECT_TRUE(Region::FromRect(Rect{5, 5, 5, 9}).IsEmpty());
    EXPECT_TRUE(Region::Ellipse(Rect{9, 9, 2, 2}).IsEmpty());
    EXPECT_TRUE(Region::RoundRect(Rect{9, 9, 2, 2}, 4, 4).IsEmpty());
    // A box whose width overflows 32-bit arithmetic gives an empty ellipse, while the same box as
    // a rectangle or round rectangle still contains (0, 0).
    EXPECT_TRUE(Region::Ellipse(Rect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}).IsEmpty());
    const Region huge = Region::FromRect(Rect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX});
    EXPECT_TRUE(huge.Contains(0, 0));
    EXPECT_TRUE(Region::RoundRect(Rect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, 50, 50).Contains(0, 0));
    EXPECT_TRUE(huge.Difference(huge).IsEmpty());
}

TEST(TransparencyMask, MaskColouredPixelsAreLeftOut)
{
    Surface s(20, 10, Rgb(1, 2, 3));
    s.FrameRect(Rect{0, 2, 20, 10}, 0, 1);
    // A colour one step away from the mask colour stays visible, because matching is exact.
    s.SetPixel(5, 0, Rgb(1, 2, 4));  // near the mask colour but not it
    const QRegion visible = VisiblePixels(s.Image(), Rgb(1, 2, 3));
    EXPECT_TRUE(visible.contains(QPoint(0, 2)));
    EXPECT_TRUE(visible.contains(QPoint(19, 9)));
    EXPECT_TRUE(visible.contains(QPoint(5, 0)));
    EXPECT_FALSE(visible.contains(QPoint(5, 5)));
    EXPECT_FALSE(visible.contains(QPoint(0, 0)));
    int count = 0;
    for (const QRect& r : visible)
        count += r.width() * r.height();
    // The frame's top and bottom rows give 2 x 20 pixels, and its side columns on rows 3 to 8 give
    // 2 x 6. The off-colour pixel at (5, 0) adds 1.
    EXPECT_EQ(count, 2 * 20 + 2 * 6 + 1);

    // A null image and an image entirely in the mask colour both give an empty region.
    EXPECT_TRUE(VisiblePixels(QImage(), 0).isEmpty());
    EXPECT_TRUE(VisiblePixels(Surface(4, 4, Rgb(9, 9, 9)).Image(), Rgb(9, 9, 9)).isEmpty());
}

}  // namespace
}  // namespace quorvane
