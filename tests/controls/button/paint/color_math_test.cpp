/*
 * Table tests pin ShiftColor and LightenColor to exact channel values, and a separate test
 * requires both to throw OverflowError when the arithmetic would pass 32 bits. Colour values keep
 * blue in the high byte and red in the low byte, as the blue-rule rows show.
 */
#include "controls/button/paint/color_math.h"

#include "platform/checked.h"

#include <climits>

#include <gtest/gtest.h>

using namespace quorvane;

// With the blue rule, blue moves by blue * amount / 192 rather than by amount: 0xD8 = 216 becomes
// 216 + 216 * -32 / 192 = 180 = 0xB4, while green and red fall by 32. Soft halves the amount
// toward zero first, so -5 becomes -2 and ±1 becomes 0.
TEST(ShiftColor, Table)
{
    // clang-format off
    struct Row {
        const char* name;
        ColorValue in;
        int32_t amount;
        bool blueRule, soft;
        ColorValue out;
    } rows[] = {
        {"darken, blue rule", 0xD8E9EC, -32, true, false, 0xB4C9CC},
        {"darken, plain", 0xD8E9EC, -32, false, false, 0xB8C9CC},
        {"darken, blue rule, soft halves", 0xD8E9EC, -32, true, true, 0xC6D9DC},
        {"lighten silver, plain", 0xC0C0C0, 48, false, false, 0xF0F0F0},
        {"lighten silver, blue 192 moves by the amount", 0xC0C0C0, 48, true, false, 0xF0F0F0},
        {"darken to black", 0x808080, -192, false, false, 0x000000},
        {"zero amount, plain", 0x123456, 0, false, false, 0x123456},
        {"zero amount, blue rule", 0x123456, 0, true, false, 0x123456},
        {"soft +1 truncates to 0", 0x123456, 1, false, true, 0x123456},
        {"soft -1 truncates to 0", 0x123456, -1, true, true, 0x123456},
        {"soft -5 becomes -2", 0x101010, -5, false, true, 0x0E0E0E},
        {"blue 0 stays 0 under the blue rule", 0x001020, 100, true, false, 0x007484},
        {"clamped at white", 0xFFFFFF, 10, false, false, 0xFFFFFF},
        {"clamped at black", 0x000000, -10, false, false, 0x000000},
        {"each channel clamps alone", 0x10F080, 32, false, false, 0x30FFA0},
    };
    // clang-format on
    for (const auto& r : rows)
        EXPECT_EQ(ShiftColor(r.in, r.amount, r.blueRule, r.soft), r.out) << r.name;
}

TEST(ColorMath, AmountBeyond32BitsFailsInsteadOfWrapping)
{
    EXPECT_THROW(ShiftColor(0x808080, INT_MAX, false, false), OverflowError);
    EXPECT_THROW(LightenColor(0x808080, INT_MIN), OverflowError);
    // With the blue rule on blue 255, 255 * (INT_MAX / 2) is past 32 bits, so even half the range
    // must fail.
    EXPECT_THROW(ShiftColor(0xFF0000, INT_MAX / 2, true, false), OverflowError);
}

// The rows expect each channel to close amount / 255 of its gap to 255, truncated: red 0x0A gives
// 10 + 245 * 176 / 255 = 179 = 0xB3.
TEST(LightenColor, Table)
{
    // clang-format off
    struct Row {
        ColorValue in;
        int32_t amount;
        ColorValue out;
    } rows[] = {
        {0x6A240A, 176, 0xD0BBB3},
        {0xC0C0C0, 128, 0xDFDFDF},
        {0x123456, 0, 0x123456},
        {0x123456, 255, 0xFFFFFF},
        {0x000000, 255, 0xFFFFFF},
    };
    // clang-format on
    for (const auto& r : rows)
        EXPECT_EQ(LightenColor(r.in, r.amount), r.out) << std::hex << r.in << " by " << std::dec << r.amount;
}
