// The caption as it is measured, and where the frame's parts go.
#include "controls/group_frame/caption_text.h"
#include "controls/group_frame/frame_geometry.h"
#include "platform/checked.h"

#include <limits>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// One row of the measure table: the caption as given, the text that gets measured, and whether an
// access marker was found and which key it names.
struct MeasureCase {
    const char* name;
    QString working;
    QString measured;
    bool hasMarker;
    QString key;
};

// Each "&&" pair measures as "A", and a single "&" is dropped with the character after it taken as
// the key: "A&&B&c" gives "AABc" with key "c", and "&&&x" gives "Ax" with key "x". A marker with
// nothing after it still counts as found but names no key.
TEST(CaptionText, MeasureTextAndAccessKey)
{
    // clang-format off
    const MeasureCase cases[] = {
        {"plain", "Ping", "Ping", false, ""},
        {"marker first", "&Ping", "Ping", true, "P"},
        {"marker inside", "Pi&ng", "Ping", true, "n"},
        {"doubled becomes A", "Rock && Roll", "Rock A Roll", false, ""},
        {"marker at end", "Ping&", "Ping", true, ""},
        {"doubled then marker", "A&&B&c", "AABc", true, "c"},
        {"three in a row", "&&&x", "Ax", true, "x"},
        {"only ampersands, even", "&&&&", "AA", false, ""},
        {"only ampersands, odd", "&&&", "A", true, ""},
        // At most p markers go, p the 1-based position of the first.
        {"second marker kept", "&a&b", "a&b", true, "a"},
        {"later markers go", "ab&c&d", "abcd", true, "c"},
        {"key outside the basic plane", QString::fromUtf8("&\xF0\x9F\x98\x80x"), QString::fromUtf8("\xF0\x9F\x98\x80x"), true, QString::fromUtf8("\xF0\x9F\x98\x80")},
    };
    // clang-format on
    for (const MeasureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The key is one whole character, so a surrogate pair after the marker comes back as both
        // units.
        const CaptionMeasure m = PrepareMeasureText(c.working);
        EXPECT_EQ(m.measureText, c.measured);
        EXPECT_EQ(m.hasMarker, c.hasMarker);
        EXPECT_EQ(m.accessKey, c.key);
    }
}

TEST(CaptionText, EmptyCaptionIsMeasuredAsOneSpace)
{
    // An empty caption becomes one space, so the frame's top still follows the height of a line of
    // text.
    EXPECT_EQ(WorkingText(QString()), QStringLiteral(" "));
    EXPECT_EQ(WorkingText(QStringLiteral("x")), QStringLiteral("x"));
}

// The top is cy / 2 with halves rounded to even: 13 gives 6, 15 gives 8, 17 gives 8, 11 gives 6, 1
// gives 0 and 3 gives 2.
TEST(FrameGeometry, TopIsHalfTheCaptionHeightWithHalvesToEven)
{
    // clang-format off
    const struct {
        int cy;
        int top;
    } cases[] = {
        {13, 6},
        {15, 8},
        {16, 8},
        {17, 8},
        {11, 6},
        {0, 0},
        {1, 0},
        {3, 2},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cy);
        EXPECT_EQ(ComputeFrameGeometry(10, c.cy, 100, 50).frame.top, c.top);
    }
}

TEST(FrameGeometry, CaptionAtNineAndGapFromSeven)
{
    // With a caption 30 wide and 13 high, the top is 6, the caption runs from 9 to 9 + 30 = 39,
    // and the erased gap begins two pixels earlier, at 7.
    const FrameGeometry g = ComputeFrameGeometry(30, 13, 100, 50);
    EXPECT_EQ(g.frame, (Rect{0, 6, 100, 50}));
    EXPECT_EQ(g.caption, (Rect{9, 0, 39, 13}));
    EXPECT_EQ(g.gap, (Rect{7, 0, 39, 13}));
}

TEST(FrameGeometry, CaptionWidthAtTheEdgeOfTheRangeOverflows)
{
    // Adding the caption's offset to the largest int cannot fit, so the geometry throws instead of
    // wrapping.
    EXPECT_THROW(ComputeFrameGeometry(std::numeric_limits<int>::max(), 13, 100, 50), OverflowError);
}

}  // namespace
}  // namespace quorvane
