/*
 * Checks the overflow-checked integer and rounding helpers. 16-bit and 32-bit add, subtract,
 * multiply, negate and divide either return an in-range result or throw OverflowError. Narrowing
 * conversions check their range, and rounding sends exact halves to the even neighbor.
 */
#include "platform/checked.h"

#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

using namespace quorvane;

TEST(Checked, SixteenBitResultsInRange)
{
    EXPECT_EQ(Add16(32766, 1), 32767);
    EXPECT_EQ(Sub16(-32767, 1), -32768);
    EXPECT_EQ(Mul16(-128, 256), -32768);
    EXPECT_EQ(Neg16(-32767), 32767);
    EXPECT_EQ(Div16(-7, 2), -3);  // toward zero, not floor
    EXPECT_EQ(Div16(7, -3), -2);
    EXPECT_EQ(ToInt16(-32768), -32768);
    EXPECT_EQ(ToByte(255), 255);
    EXPECT_EQ(ToByte(0), 0);
}

TEST(Checked, ThirtyTwoBitResultsInRange)
{
    EXPECT_EQ(Add32(2147483646, 1), 2147483647);
    EXPECT_EQ(Sub32(-2147483647, 1), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(Mul32(65536, -32768), std::numeric_limits<int32_t>::min());
    // -255 / 3 is exactly -85, and -1 / 2 truncates toward zero to 0.
    EXPECT_EQ(Div32(-255, 3), -85);
    EXPECT_EQ(Div32(-1, 2), 0);
}

TEST(Checked, LeavingTheRangeThrows)
{
    // Division by zero also throws OverflowError, and min / -1 throws because its result, 32768 or
    // 2^31, is one past the largest value.
    const std::function<void()> cases[] = {
        [] { Add16(32767, 1); },
        [] { Sub16(-32768, 1); },
        [] { Mul16(256, 128); },
        [] { Neg16(-32768); },
        [] { Div16(-32768, -1); },
        [] { Div16(1, 0); },
        [] { ToInt16(32768); },
        [] { ToByte(256); },
        [] { ToByte(-1); },
        [] { ToInt16(-32769); },
        [] { Add32(2147483647, 1); },
        [] { Sub32(std::numeric_limits<int32_t>::min(), 1); },
        [] { Mul32(65536, 32768); },
        [] { Neg32(std::numeric_limits<int32_t>::min()); },
        [] { Div32(std::numeric_limits<int32_t>::min(), -1); },
        [] { Div32(5, 0); },
        [] { ToInt32(int64_t{1} << 31); },
    };
    int i = 0;
    for (const auto& c : cases)
        EXPECT_THROW(c(), OverflowError) << "case " << i++;
}

// 1e15 + 0.5 is exactly representable because it lies well under 2^53, so it is a true half and
// rounds to the even 1e15; NaN passes through unchanged.
TEST(Checked, RoundHalfEven)
{
    // clang-format off
    struct Row {
        double in;
        double out;
    } rows[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {2.4999, 2},
        {2.5001, 3},
        {-2.5001, -3},
        {7, 7},
        {1e15 + 0.5, 1e15},
    };
    // clang-format on
    for (const auto& r : rows)
        EXPECT_EQ(RoundHalfEven(r.in), r.out) << r.in;
    EXPECT_TRUE(std::isnan(RoundHalfEven(NAN)));
}

TEST(Checked, RoundToNarrowsWithChecks)
{
    EXPECT_EQ(RoundToInt16(32767.4), 32767);
    EXPECT_EQ(RoundToInt16(-32768.5), -32768);  // the half goes to the even -32768
    // 32767.5 rounds to the even 32768, which is one past the 16-bit range, so it throws; NaN and
    // infinity have no integer value and throw too.
    EXPECT_THROW(RoundToInt16(32767.5), OverflowError);
    EXPECT_THROW(RoundToInt16(NAN), OverflowError);
    EXPECT_THROW(RoundToInt32(INFINITY), OverflowError);
    EXPECT_EQ(RoundToInt32(-2147483648.4), std::numeric_limits<int32_t>::min());
    EXPECT_THROW(RoundToInt32(2147483647.5), OverflowError);
}
