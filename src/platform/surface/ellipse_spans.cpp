#include "platform/surface/ellipse_spans.h"

#include <cmath>

namespace quorvane {

namespace {

uint64_t IntSqrt(uint64_t v)
{
    auto r = static_cast<uint64_t>(std::sqrt(static_cast<long double>(v)));
    while (r > 0 && r * r > v)
        --r;
    while ((r + 1) * (r + 1) <= v)
        ++r;
    return r;
}

}  // namespace

bool EllipseDrawable(const Rect& box)
{
    return !box.IsEmpty() && box.Width() <= kMaxEllipseSide && box.Height() <= kMaxEllipseSide;
}

bool EllipseRowSpan(const Rect& box, int32_t y, int64_t* x0, int64_t* x1)
{
    if (y < box.top || y >= box.bottom)
        return false;
    // Doubled coordinates relative to the centre keep everything integral:
    // X = 2x + 1 - (left + right), A = width, and the pixel is inside when
    // X^2 B^2 + Y^2 A^2 <= A^2 B^2.
    const int64_t a = box.Width();
    const int64_t b = box.Height();
    const int64_t yy = 2 * (int64_t{y} - box.top) + 1 - b;
    const __int128 rest =
        static_cast<__int128>(a) * a * (static_cast<__int128>(b) * b - static_cast<__int128>(yy) * yy);
    if (rest < 0)
        return false;
    const uint64_t limit = IntSqrt(static_cast<uint64_t>(rest / (static_cast<__int128>(b) * b)));
    // X has the parity of 1 - A.
    int64_t xMax = static_cast<int64_t>(limit);
    if (((xMax - (1 - a)) & 1) != 0)
        --xMax;
    if (xMax < 0)
        return false;
    const int64_t hi = box.left + (xMax + a - 1) / 2;  // last pixel inside
    const int64_t lo = int64_t{box.left} + box.right - 1 - hi;
    *x0 = lo;
    *x1 = hi + 1;
    return true;
}

}  // namespace quorvane
