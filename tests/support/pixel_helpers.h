#pragma once
// Small readers over a Surface for the pixel tests.

#include "platform/surface/surface.h"

#include <set>
#include <utility>

namespace quorvane::pixels {

using Pixel = std::pair<int, int>;

// Every pixel of `s` that has colour `c`.
inline std::set<Pixel> PixelsOf(const Surface& s, ColorValue c)
{
    std::set<Pixel> out;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (s.GetPixel(x, y) == c)
                out.insert({x, y});
    return out;
}

// Every pixel of rectangle r.
inline std::set<Pixel> PixelsInside(const Rect& r)
{
    std::set<Pixel> out;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            out.insert({x, y});
    return out;
}

// Every pixel that is not colour `c`.
inline std::set<Pixel> PixelsNot(const Surface& s, ColorValue c)
{
    std::set<Pixel> out;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (s.GetPixel(x, y) != c)
                out.insert({x, y});
    return out;
}

inline std::set<Pixel> Shifted(const std::set<Pixel>& in, int dx, int dy)
{
    std::set<Pixel> out;
    for (auto [x, y] : in)
        out.insert({x + dx, y + dy});
    return out;
}

inline Rect BoundsOf(const std::set<Pixel>& pixels)
{
    if (pixels.empty())
        return Rect{};
    Rect r{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (auto [x, y] : pixels) {
        r.left = std::min(r.left, x);
        r.top = std::min(r.top, y);
        r.right = std::max(r.right, x + 1);
        r.bottom = std::max(r.bottom, y + 1);
    }
    return r;
}

}  // namespace quorvane::pixels
