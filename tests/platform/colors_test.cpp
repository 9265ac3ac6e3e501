/*
 * Checks ColorValue, which packs red into the low byte. Values with high byte 0x80 are system
 * colors translated through a palette, values with high byte 0x00 pass through unchanged, and
 * every other value translates to black.
 */
#include "platform/colors.h"

#include "tests/support/scopes.h"
#include "tests/support/test_palette.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

using test::DistinctPalette;

}  // namespace

TEST(Colors, ChannelsAreLaidOutBGR)
{
    constexpr ColorValue c = Rgb(0x12, 0x34, 0x56);
    static_assert(c == 0x00563412u);
    EXPECT_EQ(RedOf(c), 0x12);
    EXPECT_EQ(GreenOf(c), 0x34);
    EXPECT_EQ(BlueOf(c), 0x56);
    EXPECT_EQ(FromQColor(ToQColor(c)), c);
}

TEST(Colors, SystemColorsComeFromThePalette)
{
    // The expected values differ for every index, so a lookup of the wrong palette entry fails its
    // row.
    const QPalette p = DistinctPalette();
    // clang-format off
    struct Row {
        uint32_t index;
        ColorValue expected;
    } rows[] = {
        {15, 0x302010},
        {16, 0x312111},
        {18, 0x322212},
        {20, 0x332313},
        {21, 0x342414},
        {22, 0x352515},
        {13, 0x362616},
    };
    // clang-format on
    for (const auto& r : rows)
        EXPECT_EQ(TranslateColor(SystemColor(r.index), p), r.expected) << r.index;
}

TEST(Colors, DirectColorsPassThrough)
{
    const QPalette p = DistinctPalette();
    EXPECT_EQ(TranslateColor(0x00ABCDEF, p), 0x00ABCDEFu);
    EXPECT_EQ(TranslateColor(0, p), 0u);
}

TEST(Colors, UntranslatableValuesYieldBlack)
{
    const QPalette p = DistinctPalette();
    // Unknown system index, an index with stray bits, and high bytes that are
    // neither direct (0x00) nor system (0x80).
    for (ColorValue v :
         {0x80000019u, 0x8000001Fu, 0x800000FFu, 0x80000100u, 0x01000005u, 0x02FFFFFFu, 0xFF000000u, 0x7F00000Fu})
        EXPECT_EQ(TranslateColor(v, p), 0u) << std::hex << v;
}

TEST(Colors, DefaultUsesTheApplicationPalette)
{
    const test::PaletteScope palette(DistinctPalette());
    // With no palette argument, TranslateColor uses the application palette, which the scope sets
    // to DistinctPalette, so index 15 gives the same 0x302010 as with an explicit palette.
    EXPECT_EQ(TranslateColor(0x8000000Fu), 0x302010u);
}
