/*
 * Tests CalcTextRects, which measures a button caption with word wrap, centres the measured block
 * in the client area and places the picture beside, above, below or behind it. Every expectation
 * is rebuilt from Measured, the platform's own block size for the same font. The tests therefore
 * check the placement arithmetic and not glyph widths. Rows cover each picture position and size,
 * a blank caption, a position outside the enum, wrapping, and input far out of range.
 */
#include "controls/button/paint/caption_layout.h"

#include "caption_fixture.h"
#include "tests/support/qt_printers.h"

#include <algorithm>

#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::caption_test;

namespace quorvane {
// Lets failure messages show a Rect as (left,top)-(right,bottom).
inline void PrintTo(const Rect& r, std::ostream* os)
{
    *os << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}
}  // namespace quorvane

// A 100 x 30 button with "Go": each position and picture size, with the
// measuring rectangle, the centring move and the picture beside the caption
// worked out from the rules (divisions truncate toward zero).
TEST(CalcTextRects, EachPicturePositionAndPictureSize)
{
    const TextSize t = Measured(QStringLiteral("Go"));
    ASSERT_GT(t.width, 0);
    struct Row {
        const char* name;
        PicturePosition position;
        int pic;
        Rect measure;  // the measuring rectangle's left and top; right, bottom from the text
        int dx, dy;
    };
    const int W = 100, H = 30;
    // The row lambda derives each expected rectangle. Measuring starts at (1,1), shifted past a
    // left or top picture to pic + 1. The block is then moved by half the space left over.
    auto row = [&](const char* name, PicturePosition pos, int pic) {
        Row r{name, pos, pic, {}, 0, 0};
        int left = 1, top = 1;
        if (pos == PicturePosition::PictureLeft)
            left = pic + 1;
        if (pos == PicturePosition::PictureTop)
            top = pic + 1;
        r.measure = Rect{left, top, left + t.width, top + t.height};
        const int right = r.measure.right, bottom = r.measure.bottom;
        // A right or bottom picture also takes its size plus 4 from the free space. For example,
        // with PictureRight, pic 16 and text width w, right is 1 + w, so dx = (100 - 1 - w - 16 -
        // 4) / 2.
        r.dx = pos == PicturePosition::PictureRight ? (W - right - pic - 4) / 2 : (W - right) / 2;
        r.dy = pos == PicturePosition::PictureBottom ? (H - bottom - pic - 4) / 2 : (H - bottom) / 2;
        return r;
    };
    const Row rows[] = {
        row("left, 16", PicturePosition::PictureLeft, 16),     row("left, 32", PicturePosition::PictureLeft, 32),
        row("right, 16", PicturePosition::PictureRight, 16),   row("right, 32", PicturePosition::PictureRight, 32),
        row("top, 8", PicturePosition::PictureTop, 8),         row("bottom, 8", PicturePosition::PictureBottom, 8),
        row("behind, 16", PicturePosition::PictureBehind, 16), row("left, none", PicturePosition::PictureLeft, 0),
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ButtonState s = ButtonWith(QStringLiteral("Go"), W, H);
        s.layout.picWidth = r.pic;
        s.layout.picHeight = r.pic;
        if (r.pic)
            s.props.pictureNormal = SolidPicture(r.pic, r.pic, 0xFF0000FF);
        s.props.picturePosition = r.position;
        const CaptionLayout l = CalcTextRects(s, CaptionFont());
        // placed is the measuring rectangle moved by the centring offsets, and it is where the
        // caption is drawn when up.
        const Rect placed = r.measure.Offset(r.dx, r.dy);
        EXPECT_EQ(l.captionRect, placed);
        // captionCalcRect is the same rectangle one pixel right and down, used when the button is
        // pressed.
        EXPECT_EQ(l.captionCalcRect, placed.Offset(1, 1)) << "the pressed position";
        EXPECT_EQ(l.captionWidth, t.width);
        EXPECT_EQ(l.captionHeight, t.height);
        // A row with no picture leaves picX and picY unchecked.
        if (!r.pic)
            continue;
        switch (r.position) {
        // A side picture sits 4 pixels clear of the caption and is centred on the other axis. A
        // top or bottom picture sits 2 pixels clear.
        case PicturePosition::PictureLeft:
            EXPECT_EQ(l.picX, placed.left - r.pic - 4);
            EXPECT_EQ(l.picY, (H - r.pic) / 2);
            break;
        case PicturePosition::PictureRight:
            EXPECT_EQ(l.picX, placed.right + 4);
            EXPECT_EQ(l.picY, (H - r.pic) / 2);
            break;
        case PicturePosition::PictureTop:
            EXPECT_EQ(l.picX, (W - r.pic) / 2);
            EXPECT_EQ(l.picY, placed.top - r.pic - 2);
            break;
        case PicturePosition::PictureBottom:
            EXPECT_EQ(l.picX, (W - r.pic) / 2);
            EXPECT_EQ(l.picY, placed.bottom + 2);
            break;
        // A behind picture is centred in the whole client area. With pic 16 this gives (42, 7).
        default: EXPECT_EQ(l.picX, (W - r.pic) / 2); EXPECT_EQ(l.picY, (H - r.pic) / 2);
        }
    }
}

TEST(CalcTextRects, SixteenPixelPictureLeftMeasuresFromSeventeen)
{
    // Only the "OK" caption differs from the table's rows, which keeps the worked arithmetic below
    // easy to follow.
    ButtonState s = ButtonWith(QStringLiteral("OK"));
    s.layout.picWidth = s.layout.picHeight = 16;
    s.props.pictureNormal = SolidPicture(16, 16, 0xFF0000FF);
    const TextSize t = Measured(QStringLiteral("OK"));
    const CaptionLayout l = CalcTextRects(s, CaptionFont());
    // Measured at x = 17, then moved by (100 - (17 + width)) / 2.
    EXPECT_EQ(l.captionRect.left, 17 + (100 - (17 + t.width)) / 2);
}

// The blank and spaces-only captions both centre the picture on the whole client area. That gives
// picX = (100 - 16) / 2 = 42 and picY = (30 - 10) / 2 = 10 for every position.
TEST(CalcTextRects, BlankCaptionCentresThePictureOnTheWholeClientArea)
{
    for (const char* caption : {"", "   "}) {
        for (auto pos : {PicturePosition::PictureLeft, PicturePosition::PictureRight, PicturePosition::PictureTop,
                         PicturePosition::PictureBottom}) {
            ButtonState s = ButtonWith(QString::fromLatin1(caption), 100, 30);
            s.layout.picWidth = 16;
            s.layout.picHeight = 10;
            s.props.pictureNormal = SolidPicture(16, 10, 0xFF0000FF);
            s.props.picturePosition = pos;
            const CaptionLayout l = CalcTextRects(s, CaptionFont());
            EXPECT_EQ(l.picX, 42) << "'" << caption << "' " << ToInt(pos);
            EXPECT_EQ(l.picY, 10) << "'" << caption << "' " << ToInt(pos);
        }
    }
}

TEST(CalcTextRects, PositionOutsideTheListMeasuresWhereItWasAndDoesNotMove)
{
    ButtonState s = ButtonWith(QStringLiteral("Go"));
    // The value 7 lies outside the listed positions. The caption is measured from the top-left
    // corner of the previous captionCalcRect, (5,6), and is not centred. The picture keeps its
    // earlier place (123,45).
    s.props.picturePosition = static_cast<PicturePosition>(7);
    s.props.pictureNormal = SolidPicture(16, 16, 0xFF0000FF);
    s.layout.picWidth = s.layout.picHeight = 16;
    s.layout.captionCalcRect = Rect{5, 6, 50, 20};
    s.layout.picX = 123;
    s.layout.picY = 45;
    const TextSize t = Measured(QStringLiteral("Go"));
    const CaptionLayout l = CalcTextRects(s, CaptionFont());
    EXPECT_EQ(l.captionRect, (Rect{5, 6, 5 + t.width, 6 + t.height}));
    // Even here, captionCalcRect is captionRect offset by (1,1).
    EXPECT_EQ(l.captionCalcRect, (Rect{6, 7, 6 + t.width, 7 + t.height}));
    EXPECT_EQ(l.picX, 123);
    EXPECT_EQ(l.picY, 45);
}

TEST(CalcTextRects, WrapsAtWordsAndAWordWiderThanTheButtonWidensTheRectangle)
{
    // Two words that fit only one per line in a 40-pixel button.
    const TextSize one = Measured(QStringLiteral("Trace"));
    const TextSize both = Measured(QStringLiteral("Trace route"));
    // The button width of one.width + 7 leaves a measuring width of one.width + 4 after the left
    // margin of 1 and 2 more. "Trace" fits on a line, but "Trace route" needs two.
    ButtonState s = ButtonWith(QStringLiteral("Trace route"), one.width + 3 + 4, 60);
    s.props.picturePosition = PicturePosition::PictureBehind;
    CaptionLayout l = CalcTextRects(s, CaptionFont());
    ASSERT_GT(both.width, one.width + 1);
    EXPECT_EQ(l.captionHeight, 2 * one.height);
    EXPECT_LE(l.captionWidth, one.width + 1 + 4);

    // In a 40-pixel button the measuring width is 40 - 1 - 2 = 37, narrower than this single
    // 40-letter word.
    const QString word(40, QLatin1Char('W'));
    const TextSize wide = Measured(word);
    s = ButtonWith(word, 40, 30);
    s.props.picturePosition = PicturePosition::PictureBehind;
    l = CalcTextRects(s, CaptionFont());
    ASSERT_GT(wide.width, 37);
    EXPECT_EQ(l.captionWidth, wide.width) << "not cut at the measuring width of 37";
    // Centred by a negative move, truncated toward zero.
    EXPECT_EQ(l.captionRect.left, 1 + (40 - (1 + wide.width)) / 2);
    EXPECT_LT(l.captionRect.left, 0);
}

// Input no form would hold still follows the rules, worked out as in the
// table above (picture left, measured from x = pic + 1 at the width the
// button leaves): a word wider than the button widens the rectangle, a
// picture larger than the button pushes the caption past its right edge.
TEST(CalcTextRects, BadInputFollowsTheSameRules)
{
    // clang-format off
    struct Row {
        const char* name;
        QString caption;
        int32_t w, h, pic;
    } rows[] = {
        {"only an ampersand", QStringLiteral("&"), 100, 30, 0},
        {"10,000 characters", QString(10000, QLatin1Char('x')), 100, 30, 0},
        {"10,000 characters in words", QStringLiteral("ab ").repeated(3333), 100, 30, 0},
        {"picture larger than the button", QStringLiteral("Go"), 20, 10, 64},
        {"zero size", QStringLiteral("Go"), 0, 0, 16},
        {"huge picture", QStringLiteral("Go"), 100, 30, INT32_MAX / 2},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Every row uses PictureLeft, the value ButtonWith leaves, so measuring starts at x = pic
        // + 1 and the width is max(1, w - left - 2).
        ButtonState s = ButtonWith(r.caption, r.w, r.h);
        s.layout.picWidth = s.layout.picHeight = r.pic;
        // The image is 4 x 4 whatever the row's size. The expectations use picWidth and picHeight
        // alone.
        if (r.pic)
            s.props.pictureNormal = SolidPicture(4, 4, 0xFF0000FF);
        const CaptionLayout l = CalcTextRects(s, CaptionFont());
        // For "zero size", left is 17 and the measuring width falls to max(1, -19) = 1. For
        // "picture larger than the button", left is 65 and the width is again 1.
        const int left = r.pic + 1;
        const TextSize t = Measured(r.caption, std::max(1, r.w - left - 2));
        const Rect measure{left, 1, left + t.width, 1 + t.height};
        // The centring offsets may be negative and are truncated toward zero, so the block can
        // start left of or above the client area.
        const Rect placed = measure.Offset((r.w - measure.right) / 2, (r.h - measure.bottom) / 2);
        EXPECT_EQ(l.captionWidth, t.width);
        EXPECT_EQ(l.captionHeight, t.height);
        EXPECT_EQ(l.captionRect, placed);
        EXPECT_EQ(l.captionCalcRect, placed.Offset(1, 1));
        if (r.pic) {
            EXPECT_EQ(l.picX, placed.left - r.pic - 4);
        }
    }
    // What those measures are, so that the rows above say something.
    EXPECT_EQ(Measured(QStringLiteral("&")).width, 0) << "a lone ampersand shows nothing";
    // A single 10,000-letter word is not broken at a measuring width of 97, so its block grows
    // past 9,700 pixels.
    EXPECT_GT(Measured(QString(10000, QLatin1Char('x')), 97).width, 97 * 100) << "one word, not cut";
    const TextSize words = Measured(QStringLiteral("ab ").repeated(3333), 97);
    // The spaced version wraps within 97 pixels into well over a hundred lines.
    EXPECT_LE(words.width, 97);
    EXPECT_GT(words.height, 100 * Measured(QStringLiteral("ab")).height) << "wrapped";
}
