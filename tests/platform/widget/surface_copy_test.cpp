/*
 * Tests copying pixels between Surfaces, running a painter on a Surface, and CopyFromWidget, which
 * fills a surface from a widget's rendered pixels. Numbered colours each pixel from its own
 * coordinates, so every destination pixel shows which source pixel it came from. Copies are
 * clipped to both the source and the destination, and blocks that are out of range or overflowing
 * copy nothing. Widget copies include child widgets. Where a widget is masked out, they take the
 * pixels of whatever lies behind it.
 */
#include "platform/surface/surface.h"
#include "platform/widget/copy_from_widget.h"
#include "tests/support/pixel_helpers.h"

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include <climits>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using pixels::PixelsInside;
using pixels::PixelsNot;
using pixels::PixelsOf;

constexpr ColorValue kWhite = Rgb(255, 255, 255);

// Each pixel a distinct colour, so any misplaced copy shows.
Surface Numbered(int w, int h)
{
    Surface s(w, h, kWhite);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.SetPixel(x, y, Rgb(x, y, 7));
    return s;
}

TEST(SurfaceCopy, CopiesABlockAndClipsItToBothImages)
{
    const Surface source = Numbered(10, 8);
    Surface s(12, 12, kWhite);
    // CopyFrom(dx, dy, w, h, source, sx, sy) copies a 4 x 2 block from source (5, 1) to (2, 3), so
    // destination (x, y) holds source (x + 3, y - 2).
    s.CopyFrom(2, 3, 4, 2, source, 5, 1);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            const bool inside = x >= 2 && x < 6 && y >= 3 && y < 5;
            EXPECT_EQ(s.GetPixel(x, y), inside ? Rgb(x + 3, y - 2, 7) : kWhite) << x << "," << y;
        }

    Surface clipped(6, 6, kWhite);
    clipped.CopyFrom(-2, 4, 100, 100, source, 0, -1);  // source row -1 and column 0..1 are left out
    // Destination row 4 would take source row -1, so it stays white. Row 5 takes source row 0,
    // starting from source column 2 because destination x -2 is clipped, and only its 6 pixels
    // change.
    EXPECT_EQ(clipped.GetPixel(0, 5), Rgb(2, 0, 7));
    EXPECT_EQ(clipped.GetPixel(5, 5), Rgb(7, 0, 7));
    EXPECT_EQ(clipped.GetPixel(0, 4), kWhite);
    EXPECT_EQ(PixelsNot(clipped, kWhite).size(), 6u);
}

TEST(SurfaceCopy, BadBlocksCopyNothing)
{
    const Surface source = Numbered(10, 8);
    // clang-format off
    struct Case {
        const char* name;
        int32_t dx, dy, w, h, sx, sy;
    } cases[] = {
        {"zero width", 0, 0, 0, 5, 0, 0},
        {"negative size", 0, 0, -5, -5, 0, 0},
        {"source far right", 0, 0, 5, 5, 1000, 0},
        {"destination far away", INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, 0, 0},
        {"source at the limits", 0, 0, INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN},
    };
    // clang-format on
    for (const Case& c : cases) {
        Surface s(6, 6, kWhite);
        s.CopyFrom(c.dx, c.dy, c.w, c.h, source, c.sx, c.sy);
        EXPECT_TRUE(PixelsNot(s, kWhite).empty()) << c.name;
    }
    Surface s(6, 6, kWhite);
    // A null image or an empty Surface as the source leaves the destination untouched.
    s.CopyFrom(0, 0, 6, 6, QImage(), 0, 0);
    s.CopyFrom(0, 0, 6, 6, Surface(), 0, 0);
    EXPECT_TRUE(PixelsNot(s, kWhite).empty());
}

TEST(SurfaceCopy, OverlappingCopyWithinOneSurface)
{
    Surface s = Numbered(8, 4);
    // Source and destination overlap, so the source must in effect be read before writing: (7, 3)
    // gets the original (5, 3), not an already shifted pixel.
    s.CopyFrom(2, 0, 6, 4, s, 0, 0);  // shift right by 2
    EXPECT_EQ(s.GetPixel(2, 1), Rgb(0, 1, 7));
    EXPECT_EQ(s.GetPixel(7, 3), Rgb(5, 3, 7));
    EXPECT_EQ(s.GetPixel(1, 1), Rgb(1, 1, 7));

    Surface t = Numbered(8, 4);
    t.CopyFrom(0, 0, 8, 4, t, -3, 0);  // the part from x < 0 is left out
    // Source columns from 0 onward land at destination x 3 onward, so (7, 2) holds source (4, 2),
    // and columns 0 to 2 keep their own values.
    EXPECT_EQ(t.GetPixel(2, 0), Rgb(2, 0, 7));
    EXPECT_EQ(t.GetPixel(3, 0), Rgb(0, 0, 7));
    EXPECT_EQ(t.GetPixel(7, 2), Rgb(4, 2, 7));
}

TEST(SurfaceCopy, CopiesOtherImageFormats)
{
    QImage rgb888(3, 2, QImage::Format_RGB888);
    rgb888.fill(QColor(10, 20, 30));
    QImage argb(3, 2, QImage::Format_ARGB32);
    argb.fill(qRgba(40, 50, 60, 0));  // alpha is dropped
    Surface s(6, 2, kWhite);
    s.CopyFrom(0, 0, 3, 2, rgb888, 0, 0);
    s.CopyFrom(3, 0, 3, 2, argb, 0, 0);
    EXPECT_EQ(s.GetPixel(2, 1), Rgb(10, 20, 30));
    EXPECT_EQ(s.GetPixel(3, 0), Rgb(40, 50, 60));
    // The copied pixel is stored opaque even though its source alpha was 0.
    EXPECT_EQ(qAlpha(s.Image().pixel(3, 0)), 255);
    // Copy clips the rectangle to the surface. {1, 0, 4, 2} gives 3 x 2, and {-5, -5, 2, 1}
    // clipped to the 6 x 2 surface leaves 2 x 1.
    EXPECT_EQ(s.Copy(Rect{1, 0, 4, 2}).size(), QSize(3, 2));
    EXPECT_EQ(s.Copy(Rect{-5, -5, 2, 1}).size(), QSize(2, 1));
}

TEST(SurfaceCopy, TakesTheRenderedPixelsOfAWidget)
{
    QWidget parent;
    parent.resize(60, 40);
    parent.setAutoFillBackground(true);
    QPalette p = parent.palette();
    p.setColor(QPalette::Window, QColor(0, 0, 200));
    parent.setPalette(p);
    QWidget child(&parent);
    child.setGeometry(10, 10, 20, 10);
    child.setAutoFillBackground(true);
    p.setColor(QPalette::Window, QColor(0, 200, 0));
    child.setPalette(p);

    Surface s(30, 20, kWhite);
    // Destination (x, y) shows parent (x + 5, y + 5), with the child drawn in. The copy therefore
    // includes child widgets even though nothing is shown on screen.
    CopyFromWidget(s, 0, 0, 30, 20, &parent, 5, 5);
    EXPECT_EQ(s.GetPixel(0, 0), Rgb(0, 0, 200));  // parent at (5, 5)
    EXPECT_EQ(s.GetPixel(5, 5), Rgb(0, 200, 0));  // child at (10, 10)
    EXPECT_EQ(s.GetPixel(24, 14), Rgb(0, 200, 0));  // child's last pixel (29, 19)
    EXPECT_EQ(s.GetPixel(25, 14), Rgb(0, 0, 200));

    Surface edge(10, 10, kWhite);
    // Destination (x, y) takes parent (x + 55, y - 5). Only parent columns 55..59 and rows 0..4
    // exist, and they land at destination x 0..4 and y 5..9.
    CopyFromWidget(edge, 0, 0, 10, 10, &parent, 55, -5);  // only 5 x 5 of it exists
    EXPECT_EQ(PixelsOf(edge, Rgb(0, 0, 200)).size(), 25u);
    EXPECT_EQ(edge.GetPixel(4, 5), Rgb(0, 0, 200));
    EXPECT_EQ(edge.GetPixel(5, 5), kWhite);
    // A null widget and a far-off offset both copy nothing, so the 25 blue pixels are unchanged.
    CopyFromWidget(edge, 0, 0, 10, 10, nullptr, 0, 0);
    CopyFromWidget(edge, 0, 0, 10, 10, &parent, INT32_MAX, INT32_MAX);
    EXPECT_EQ(PixelsOf(edge, Rgb(0, 0, 200)).size(), 25u);
}

TEST(SurfaceCopy, TakesWhatShowsBehindWhereTheWidgetIsMaskedOut)
{
    // A blue window holding a green child at (10, 5) whose right half (and that of the red
    // grandchild it holds) is masked out: those pixels show the window.
    QWidget window;
    window.resize(60, 40);
    window.setAutoFillBackground(true);
    QPalette p = window.palette();
    p.setColor(QPalette::Window, QColor(0, 0, 200));
    window.setPalette(p);
    QWidget child(&window);
    child.setGeometry(10, 5, 30, 20);
    child.setAutoFillBackground(true);
    p.setColor(QPalette::Window, QColor(0, 200, 0));
    child.setPalette(p);
    child.setMask(QRegion(0, 0, 15, 20));

    Surface s(30, 20, kWhite);
    // The child's columns 15..29 are masked out, so those pixels come from the window behind it.
    CopyFromWidget(s, 0, 0, 30, 20, &child, 0, 0);
    EXPECT_EQ(PixelsOf(s, Rgb(0, 200, 0)), PixelsInside(Rect{0, 0, 15, 20}));
    EXPECT_EQ(PixelsOf(s, Rgb(0, 0, 200)), PixelsInside(Rect{15, 0, 30, 20}));

    // Two masked levels: the grandchild's masked-out part shows the child where the child is
    // there, and the window where it is not.
    QWidget grandchild(&child);
    // Grandchild columns 0..9 lie over child columns 5..14, inside the child's visible half, so
    // they show green. Columns 10..19 fall on the masked-out half and show the window's blue.
    grandchild.setGeometry(5, 5, 20, 10);
    grandchild.setMask(QRegion(0, 0, 2, 10));
    Surface g(20, 10, kWhite);
    CopyFromWidget(g, 0, 0, 20, 10, &grandchild, 0, 0);
    EXPECT_EQ(PixelsOf(g, Rgb(0, 200, 0)), PixelsInside(Rect{0, 0, 10, 10}));
    EXPECT_EQ(PixelsOf(g, Rgb(0, 0, 200)), PixelsInside(Rect{10, 0, 20, 10}));
}

TEST(SurfacePainter, RunsAPainterWithoutAntialiasingAndEndsIt)
{
    Surface s(20, 20, kWhite);
    s.SetTextColor(Rgb(0, 0, 255));
    // The pen defaults to the surface's text colour, and there is no antialiasing, so every pixel
    // counted below is exactly one of four colours.
    s.PaintWith([](QPainter& p) {
        p.drawLine(0, 0, 19, 7);  // in the text colour
        p.setBrush(QColor(255, 0, 0));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRect(2, 8, 15, 11));
    });
    // Drawing through the surface after PaintWith returns needs the painter to have ended.
    s.FillRect(Rect{0, 19, 20, 20}, 0);  // the painter is no longer active
    EXPECT_FALSE(PixelsOf(s, Rgb(0, 0, 255)).empty());
    EXPECT_EQ(PixelsOf(s, Rgb(0, 0, 255)).size() + PixelsOf(s, Rgb(255, 0, 0)).size() + PixelsOf(s, kWhite).size()
                  + PixelsOf(s, 0).size(),
              400u);
    // An empty surface must not run the callback.
    Surface().PaintWith([](QPainter&) { FAIL() << "ran on an empty surface"; });
}

}  // namespace
}  // namespace quorvane
