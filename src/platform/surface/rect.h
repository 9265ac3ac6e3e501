#pragma once
// A pixel rectangle with the classic convention: left and top are inside,
// right and bottom are one past the last column and row.

#include <QRect>

#include <cstdint>

namespace quorvane {

// Saturates, so that rectangle arithmetic near the 32-bit limits stays
// defined; such rectangles lie far outside any surface anyway.
constexpr int32_t SaturateToInt32(int64_t v)
{
    return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
}

struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    static constexpr Rect FromSize(int32_t x, int32_t y, int32_t w, int32_t h)
    {
        return Rect{x, y, SaturateToInt32(int64_t{x} + w), SaturateToInt32(int64_t{y} + h)};
    }
    static constexpr Rect FromQRect(const QRect& r) { return FromSize(r.x(), r.y(), r.width(), r.height()); }
    // 64-bit so that far-apart edges cannot overflow.
    constexpr int64_t Width() const { return int64_t{right} - left; }
    constexpr int64_t Height() const { return int64_t{bottom} - top; }
    // An inverted rectangle is empty, as is a zero-width one.
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr bool Contains(int32_t x, int32_t y) const { return x >= left && x < right && y >= top && y < bottom; }
    constexpr Rect Offset(int32_t dx, int32_t dy) const
    {
        return Rect{SaturateToInt32(int64_t{left} + dx), SaturateToInt32(int64_t{top} + dy),
                    SaturateToInt32(int64_t{right} + dx), SaturateToInt32(int64_t{bottom} + dy)};
    }
    // Grows each side by dx, dy (shrinks for negative values).
    constexpr Rect Inflate(int32_t dx, int32_t dy) const
    {
        return Rect{SaturateToInt32(int64_t{left} - dx), SaturateToInt32(int64_t{top} - dy),
                    SaturateToInt32(int64_t{right} + dx), SaturateToInt32(int64_t{bottom} + dy)};
    }
    constexpr Rect Intersect(const Rect& o) const
    {
        Rect r{left > o.left ? left : o.left, top > o.top ? top : o.top, right < o.right ? right : o.right,
               bottom < o.bottom ? bottom : o.bottom};
        return r.IsEmpty() ? Rect{} : r;
    }
    // Empty rectangles give a null QRect.
    QRect ToQRect() const
    {
        return IsEmpty() ? QRect() : QRect(left, top, static_cast<int>(Width()), static_cast<int>(Height()));
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace quorvane
