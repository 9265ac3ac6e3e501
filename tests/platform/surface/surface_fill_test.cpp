// Fills of every span length up to a few copies of the doubling steps: each
// paints exactly its columns, whatever its start.
#include "platform/surface/surface.h"

#include <gtest/gtest.h>

using namespace quorvane;

TEST(SurfaceFill, EverySpanLengthPaintsExactlyItsColumns)
{
    constexpr ColorValue kBack = 0x111111, kInk = 0x2233FF;
    for (int start : {0, 1, 3, 7}) {
        for (int length = 0; length <= 140; ++length) {
            Surface s(160, 3, kBack);
            s.FillRect(Rect{start, 1, start + length, 2}, kInk);
            for (int x = 0; x < 160; ++x) {
                const bool inside = x >= start && x < start + length;
                ASSERT_EQ(s.GetPixel(x, 1), inside ? kInk : kBack) << "start " << start << " length " << length
                                                                    << " x " << x;
                ASSERT_EQ(s.GetPixel(x, 0), kBack);
                ASSERT_EQ(s.GetPixel(x, 2), kBack);
            }
        }
    }
}
