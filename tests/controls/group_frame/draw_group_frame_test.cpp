// The classic and flat looks, pixel by pixel, on an offscreen surface.
#include "controls/group_frame/draw_group_frame.h"

#include "frame_top.h"
#include "platform/bag/font_object.h"
#include "tests/support/scopes.h"
#include "tests/support/test_palette.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// The background and text colours every surface is set up with; the flat look draws its boxes in
// pure black and white.
constexpr ColorValue kBack = Rgb(0xC0, 0xC8, 0xD0);
constexpr ColorValue kText = Rgb(0x10, 0x20, 0x30);
constexpr ColorValue kWhite = Rgb(255, 255, 255);
constexpr ColorValue kBlack = Rgb(0, 0, 0);

// The shadow (16, Dark) and light (20, Light) colours of the test palette.
ColorValue Shadow()
{
    return Rgb(0x11, 0x21, 0x31);
}
ColorValue Light()
{
    return Rgb(0x13, 0x23, 0x33);
}

// Every drawing here runs under a palette whose roles all differ.
class DrawGroupFrameTest : public ::testing::Test {
    // Installed for the whole of each test, so Shadow() and Light() match what the drawing code
    // reads from the palette.
    test::PaletteScope palette_{test::DistinctPalette()};
};

// Fills the surface with kBack first, so any pixel still equal to kBack was never painted by the
// frame.
Surface MakeSurface(int w, int h, const char* family = "MS Sans Serif")
{
    Surface s(w, h, kBack);
    s.SetBackColor(kBack);
    s.SetTextColor(kText);
    s.SetFont(FontObject::Make(QString::fromLatin1(family), 8.25)->ToQFont());
    return s;
}

// Appearance 1 is the etched look and 0 the flat double line, as the tests below check them.
GroupFrameState Classic(const QString& caption, int16_t appearance = 1, bool enabled = true)
{
    GroupFrameState st;
    st.caption = caption;
    st.appearance = appearance;
    st.enabled = enabled;
    return st;
}

// Derives the expected frame top from the measured text's height, the same way the drawing does,
// so tests need not hard-code a font's height.
int Top(const Surface& s, const QString& measured)
{
    return test::FrameTopFor(s.TextExtent(measured).height);
}

// Counts pixels of colour c with right and bottom exclusive, so Rect{0, 0, w, h} covers exactly w
// * h pixels.
int Count(const Surface& s, const Rect& r, ColorValue c)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            n += s.GetPixel(x, y) == c;
        }
    }
    return n;
}

struct PixelCase {
    const char* name;
    int x, y;
    ColorValue color;
};

// Each failure names the case and its coordinates, so one bad pixel is found without rerunning.
void ExpectPixels(const Surface& s, std::initializer_list<PixelCase> cases)
{
    for (const PixelCase& c : cases) {
        EXPECT_EQ(s.GetPixel(c.x, c.y), c.color) << c.name << " at (" << c.x << ", " << c.y << ")";
    }
}

TEST_F(DrawGroupFrameTest, FlatDoubleLineOnHundredByFifty)
{
    // A space of this font is 13 pixels high.
    Surface s = MakeSurface(100, 50, "Verdana");
    DrawGroupFrame(s, Classic(QString(), 0));
    const int t = Top(s, QStringLiteral(" "));
    // The pixel positions below are worked out for a 13-pixel line, which halves to 6.5 and rounds
    // to a top of 6.
    ASSERT_EQ(s.TextExtent(QStringLiteral(" ")).height, 13) << "the example assumes cy 13";
    ASSERT_EQ(t, 6);
    ExpectPixels(s,
                 {
                     // Black box (0, 6)-(99, 49), pen 1, drawn last.
                     {"black top-left", 0, 6, kBlack},
                     {"black top", 50, 6, kBlack},
                     {"black left", 0, 30, kBlack},
                     {"black right", 98, 30, kBlack},
                     {"black bottom", 50, 48, kBlack},
                     {"black bottom-right", 98, 48, kBlack},
                     // White box (1, 7)-(99, 49), pen 2, inside its box.
                     {"white top, outer", 50, 7, kWhite},
                     {"white top, inner", 50, 8, kWhite},
                     {"white left, outer", 1, 30, kWhite},
                     {"white left, inner", 2, 30, kWhite},
                     {"white right, under the black", 97, 30, kWhite},
                     {"white bottom", 50, 47, kWhite},
                     // Outside both boxes and inside the frame.
                     {"right column", 99, 30, kBack},
                     {"bottom row", 50, 49, kBack},
                     {"above the frame", 50, 5, kBack},
                     {"inside", 50, 9, kBack},
                     {"inside left", 3, 30, kBack},
                     {"inside right", 96, 30, kBack},
                 });
    // The pen-2 white box must not leave a wide pen behind for later drawing on the same surface.
    EXPECT_EQ(s.PenWidth(), 1);
}

TEST_F(DrawGroupFrameTest, EtchedEdgeSunkenOuterRaisedInner)
{
    Surface s = MakeSurface(60, 40);
    DrawGroupFrame(s, Classic(QString()));
    const int t = Top(s, QStringLiteral(" "));
    // The outer ring is shadow on the top and left and light on the bottom and right, corners
    // included, and the inner ring one pixel in is the reverse, which gives the etched line.
    ExpectPixels(s,
                 {
                     {"outer top", 30, t, Shadow()},
                     {"outer left", 0, 20, Shadow()},
                     {"outer top-left", 0, t, Shadow()},
                     {"outer bottom", 30, 39, Light()},
                     {"outer right", 59, 20, Light()},
                     {"outer bottom-left", 0, 39, Light()},
                     {"outer top-right", 59, t, Light()},
                     {"inner top", 30, t + 1, Light()},
                     {"inner left", 1, 20, Light()},
                     {"inner bottom", 30, 38, Shadow()},
                     {"inner right", 58, 20, Shadow()},
                     {"inside", 30, t + 2, kBack},
                     {"above", 30, t - 1, kBack},
                 });
}

TEST_F(DrawGroupFrameTest, GapErasesTheTopEdgeFromSevenToTheCaptionEnd)
{
    for (int16_t appearance : {0, 1}) {
        SCOPED_TRACE(appearance);
        Surface s = MakeSurface(120, 40);
        DrawGroupFrame(s, Classic(QStringLiteral("Ping"), appearance));
        const TextSize size = s.TextExtent(QStringLiteral("Ping"));
        const int t = Top(s, QStringLiteral("Ping"));
        // The flat look's outer line is black; the etched one starts with shadow at the top, so
        // that is the colour the gap must break.
        const ColorValue edge = appearance == 0 ? kBlack : Shadow();
        EXPECT_EQ(s.GetPixel(6, t), edge) << "last edge pixel before the gap";
        EXPECT_EQ(s.GetPixel(7, t), kBack) << "gap starts at 7";
        EXPECT_EQ(s.GetPixel(8, t), kBack);
        // The gap ends at 9 plus the caption width, so the edge reappears exactly at that column.
        EXPECT_EQ(s.GetPixel(9 + size.width, t), edge) << "edge resumes after the caption";
        // Nothing of the frame inside the gap box.
        EXPECT_EQ(Count(s, Rect{7, 0, 9 + size.width, size.height}, edge == kBlack ? kBlack : Shadow()), 0);
    }
}

TEST_F(DrawGroupFrameTest, EmptyCaptionLeavesTheTopEdgeWhole)
{
    for (int16_t appearance : {0, 1}) {
        SCOPED_TRACE(appearance);
        Surface s = MakeSurface(120, 40);
        DrawGroupFrame(s, Classic(QString(), appearance));
        // The top lies where a one-space caption would put it; no gap anywhere along it.
        const int t = Top(s, QStringLiteral(" "));
        const ColorValue edge = appearance == 0 ? kBlack : Shadow();
        // Every column along the top keeps the edge colour, because an empty caption opens no gap.
        for (int x = 0; x < 100; ++x)
            EXPECT_EQ(s.GetPixel(x, t), edge) << "x = " << x;
    }
}

// The ink of the caption: where it starts, as QFontMetrics places it.
TEST_F(DrawGroupFrameTest, CaptionStartsAtNineOnTheTopRow)
{
    Surface s = MakeSurface(120, 40);
    DrawGroupFrame(s, Classic(QStringLiteral("Ping")));
    const TextSize size = s.TextExtent(QStringLiteral("Ping"));
    // Start values lie outside the 120 by 40 surface, so any text pixel found replaces them.
    int minX = 1000, maxX = -1, minY = 1000;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < 120; ++x) {
            if (s.GetPixel(x, y) == kText) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
            }
        }
    }
    const QFontMetrics fm(s.Font());
    const QRect ink = fm.tightBoundingRect(QStringLiteral("Ping"));
    // The text is drawn from x 9, so its ink should begin and end at 9 plus the tight bounds,
    // within one pixel.
    EXPECT_NEAR(minX, 9 + ink.left(), 1);
    EXPECT_NEAR(maxX, 9 + ink.right(), 1);
    // The ink's top is negative above the baseline, so adding the ascent puts the baseline one
    // ascent below row 0.
    EXPECT_NEAR(minY, fm.ascent() + ink.top(), 1);
    // The ink must stay inside the gap, which starts at 7.
    EXPECT_GE(minX, 7);
}

TEST_F(DrawGroupFrameTest, AccessKeyIsUnderlinedAndReported)
{
    Surface plain = MakeSurface(120, 40);
    Surface marked = MakeSurface(120, 40);
    const GroupFrameResult none = DrawGroupFrame(plain, Classic(QStringLiteral("Ping")));
    const GroupFrameResult key = DrawGroupFrame(marked, Classic(QStringLiteral("&Ping")));
    EXPECT_FALSE(none.hasMarker);
    EXPECT_TRUE(key.hasMarker);
    EXPECT_EQ(key.accessKey, QStringLiteral("P"));

    // Same measure text, so the only difference is the underline under "P".
    const QFontMetrics fm(plain.Font());
    // The underline can reach no further right than the end of the advance of "P".
    const int pRight = 9 + fm.horizontalAdvance(QStringLiteral("P"));
    int differing = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 120; ++x) {
            // Both surfaces draw the same text "Ping", so any differing pixel must be underline:
            // under "P", at or below the baseline, and in the text colour.
            if (plain.GetPixel(x, y) != marked.GetPixel(x, y)) {
                ++differing;
                EXPECT_GE(x, 9);
                EXPECT_LE(x, pRight);
                EXPECT_GE(y, fm.ascent());
                EXPECT_EQ(marked.GetPixel(x, y), kText);
            }
        }
    }
    EXPECT_GT(differing, 0);
}

TEST_F(DrawGroupFrameTest, DisabledCaptionIsEmbossedAndTheBorderUnchanged)
{
    Surface on = MakeSurface(120, 40);
    Surface off = MakeSurface(120, 40);
    DrawGroupFrame(on, Classic(QStringLiteral("Ping")));
    DrawGroupFrame(off, Classic(QStringLiteral("Ping"), 1, false));
    const TextSize size = on.TextExtent(QStringLiteral("Ping"));
    // One pixel wider and taller than the text, to take in the highlight copy offset right and
    // down.
    const Rect caption{9, 0, 9 + size.width + 1, size.height + 1};
    EXPECT_GT(Count(on, caption, kText), 0);
    EXPECT_EQ(Count(off, caption, kText), 0);
    EXPECT_GT(Count(off, caption, Light()), 0) << "highlight one pixel right and down";
    EXPECT_GT(Count(off, caption, Shadow()), 0) << "shadow in place";
    // Below the caption the two are the same picture.
    for (int y = size.height + 1; y < 40; ++y) {
        for (int x = 0; x < 120; ++x) {
            ASSERT_EQ(on.GetPixel(x, y), off.GetPixel(x, y)) << x << ", " << y;
        }
    }
}

TEST_F(DrawGroupFrameTest, BorderStyleZeroLeavesOnlyTheBackground)
{
    Surface s = MakeSurface(80, 30);
    // Painting black first shows that the draw itself repaints every pixel with the background.
    s.FillRect(Rect{0, 0, 80, 30}, kBlack);
    GroupFrameState st = Classic(QStringLiteral("&Ping"));
    st.borderStyle = 0;
    const GroupFrameResult r = DrawGroupFrame(s, st);
    EXPECT_FALSE(r.framed);
    // Even with "&Ping", no frame means no marker is reported.
    EXPECT_FALSE(r.hasMarker);
    // All 80 * 30 = 2400 pixels end up in the background colour.
    EXPECT_EQ(Count(s, s.Bounds(), kBack), 80 * 30);
}

TEST_F(DrawGroupFrameTest, AwkwardCaptionsDraw)
{
    // Very long text, 10000 ampersands, odd runs of "&", a lone marker and an embedded newline
    // must all still draw a frame.
    const QString cases[] = {QString(10000, u'W'), QString(10000, u'&'), QStringLiteral("&&&"), QStringLiteral("&"),
                             QStringLiteral("a\nb")};
    for (const QString& caption : cases) {
        // Only the first 8 characters go into the trace, so the 10000-character cases stay
        // readable.
        SCOPED_TRACE(caption.left(8).toStdString());
        for (int16_t appearance : {0, 1}) {
            Surface s = MakeSurface(100, 40);
            const GroupFrameResult r = DrawGroupFrame(s, Classic(caption, appearance));
            EXPECT_TRUE(r.framed);
            // The frame's left edge is always there below the caption.
            EXPECT_NE(s.GetPixel(0, 30), kBack);
        }
    }
}

}  // namespace
}  // namespace quorvane
