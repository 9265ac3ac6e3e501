#include "platform/surface/surface.h"

#include <algorithm>
#include <cstdlib>

namespace quorvane {

namespace {

// Steps i in [0, n) of a line along its major axis; the minor offset of step
// i is floor((2 i dMinor + dMajor) / (2 dMajor)), i.e. i dMinor / dMajor
// rounded with halves away from the start. Only the steps whose major
// coordinate lies in [0, majorLimit) are walked, so far-away end points cost
// nothing.
template <typename Plot>
void WalkLine(int64_t major0, int64_t minor0, int64_t dMajor, int64_t dMinor, int64_t majorLimit, int64_t minorLimit,
              Plot plot)
{
    const int64_t n = std::llabs(dMajor);
    const int64_t aMinor = std::llabs(dMinor);
    const int64_t sMajor = dMajor < 0 ? -1 : 1;
    const int64_t sMinor = dMinor < 0 ? -1 : 1;
    int64_t first = 0;
    int64_t last = n;  // exclusive: the end point is left out
    if (sMajor > 0) {
        first = std::max<int64_t>(first, -major0);
        last = std::min<int64_t>(last, majorLimit - major0);
    } else {
        first = std::max<int64_t>(first, major0 - majorLimit + 1);
        last = std::min<int64_t>(last, major0 + 1);
    }
    if (first >= last)
        return;
    const int64_t den = 2 * n;
    const __int128 num = static_cast<__int128>(2) * first * aMinor + n;
    int64_t q = static_cast<int64_t>(num / den);
    int64_t r = static_cast<int64_t>(num % den);
    for (int64_t i = first; i < last; ++i) {
        const int64_t minor = minor0 + sMinor * q;
        if (minor >= 0 && minor < minorLimit)
            plot(major0 + sMajor * i, minor);
        r += 2 * aMinor;
        if (r >= den) {
            r -= den;
            ++q;
        }
    }
}

}  // namespace

void Surface::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, ColorValue c)
{
    if (IsEmpty())
        return;
    const int64_t dx = int64_t{x2} - x1;
    const int64_t dy = int64_t{y2} - y1;
    if (dx == 0 && dy == 0)
        return;
    const uint32_t pixel = ToPixel(c);
    const PixelRows rows = Rows();
    if (dy == 0) {
        // Horizontal: one span, end column excluded.
        if (dx > 0)
            FillSpan(rows, y1, x1, x2, pixel);
        else
            FillSpan(rows, y1, int64_t{x2} + 1, int64_t{x1} + 1, pixel);
        return;
    }
    const int64_t w = Width();
    const int64_t h = Height();
    if (std::llabs(dx) >= std::llabs(dy)) {
        WalkLine(x1, y1, dx, dy, w, h, [&](int64_t x, int64_t y) { rows.Row(y)[x] = pixel; });
    } else {
        WalkLine(y1, x1, dy, dx, h, w, [&](int64_t y, int64_t x) { rows.Row(y)[x] = pixel; });
    }
}

void Surface::LineTo(int32_t x, int32_t y)
{
    DrawLine(curX_, curY_, x, y, penColor_);
    curX_ = x;
    curY_ = y;
}

}  // namespace quorvane
