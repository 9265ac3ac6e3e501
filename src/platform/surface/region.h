#pragma once
// Window outlines: built from rectangles, ellipses and rounded rectangles,
// combined, and handed to a widget as its mask (painting and clicks follow
// it). The ellipse is the same pixel set that Surface::FillEllipse paints
// over the same box, so an oval look and its outline agree.

#include "platform/surface/rect.h"

#include <QRegion>

namespace quorvane {

class Region {
public:
    Region() = default;  // empty
    static Region FromRect(const Rect& r);
    // Boxes wider or taller than 2^24 pixels give an empty region.
    static Region Ellipse(const Rect& r);
    // Corners are quarters of a cornerWidth x cornerHeight ellipse (clamped
    // to the box).
    static Region RoundRect(const Rect& r, int cornerWidth, int cornerHeight);

    Region Difference(const Region& other) const;
    Region Union(const Region& other) const;
    Region Intersect(const Region& other) const;

    bool Contains(int32_t x, int32_t y) const;
    bool IsEmpty() const { return region_.isEmpty(); }
    Rect BoundingRect() const;
    const QRegion& ToQRegion() const { return region_; }
    static Region FromQRegion(const QRegion& r);

    friend bool operator==(const Region& a, const Region& b) { return a.region_ == b.region_; }

private:
    QRegion region_;
};

}  // namespace quorvane
