/*
 * Builds widget mask regions on top of QRegion. Ellipse and RoundRect compute one pixel span per
 * row with EllipseRowSpan and hand the spans to a BandBuilder, which merges directly following
 * identical rows into one rectangle before making the QRegion. Each box is first clamped to plus
 * or minus 2^29 by ClampForRegion, and the set operations wrap QRegion results back into Region.
 */
#include "platform/surface/region.h"

#include "platform/surface/ellipse_spans.h"

#include <QRect>

#include <algorithm>
#include <vector>

namespace quorvane {

namespace {

// Rows of equal spans become one band, which is what QRegion stores.
class BandBuilder {
public:
    void AddRow(int32_t y, int64_t x0, int64_t x1)
    {
        if (x0 >= x1)
            return;
        if (!rects_.empty()) {
            QRect& last = rects_.back();
            // QRect right() and bottom() are inclusive, hence the +1. A rectangle over x 3..9 and
            // rows 5..6 (right() 9, bottom() 6) grows to row 7 when row 7 spans [3, 10). Only the
            // directly following row merges, so rows must be added top to bottom.
            if (last.left() == x0 && last.right() + 1 == x1 && last.bottom() + 1 == y) {
                last.setBottom(y);
                return;
            }
        }
        rects_.emplace_back(static_cast<int>(x0), y, static_cast<int>(x1 - x0), 1);
    }
    QRegion Build() const
    {
        QRegion region;
        if (!rects_.empty())
            region.setRects(rects_.data(), static_cast<int>(rects_.size()));
        return region;
    }

private:
    std::vector<QRect> rects_;
};

}  // namespace

// Regions keep to +-2^29 so that QRect arithmetic cannot overflow; a widget
// is far smaller.
constexpr int32_t kRegionLimit = 1 << 29;

Rect ClampForRegion(const Rect& r)
{
    return r.Intersect(Rect{-kRegionLimit, -kRegionLimit, kRegionLimit, kRegionLimit});
}

Region Region::FromRect(const Rect& r)
{
    Region out;
    out.region_ = QRegion(ClampForRegion(r).ToQRect());
    return out;
}

Region Region::Ellipse(const Rect& r)
{
    Region out;
    // A box that clamping would cut is refused whole and gives an empty region, instead of a
    // clipped oval.
    if (!EllipseDrawable(r) || ClampForRegion(r) != r)
        return out;
    BandBuilder bands;
    for (int32_t y = r.top; y < r.bottom; ++y) {
        int64_t x0, x1;
        if (EllipseRowSpan(r, y, &x0, &x1))
            bands.AddRow(y, x0, x1);
    }
    out.region_ = bands.Build();
    return out;
}

Region Region::RoundRect(const Rect& box, int cornerWidth, int cornerHeight)
{
    const Rect r = ClampForRegion(box);
    if (r.IsEmpty())
        return Region();
    // Corners are limited to the box and to the largest ellipse side. Below 2 in either direction
    // there is no rounding to see, and the plain rectangle is returned.
    const int64_t cw = std::clamp<int64_t>(cornerWidth, 0, std::min(r.Width(), kMaxEllipseSide));
    const int64_t ch = std::clamp<int64_t>(cornerHeight, 0, std::min(r.Height(), kMaxEllipseSide));
    if (cw < 2 || ch < 2)
        return FromRect(r);
    // The corner ellipse at the top-left; the other corners mirror it, and
    // its rows are symmetric about its middle.
    const Rect corner = Rect::FromSize(r.left, r.top, static_cast<int32_t>(cw), static_cast<int32_t>(ch));
    // Only the upper half of the corner ellipse is used, with the row count rounded down. With ch
    // 5, the top two and bottom two rows are rounded, and the middle rectangle covers the rest,
    // including the ellipse's full-width middle row.
    const int32_t cornerRows = static_cast<int32_t>(ch / 2);
    auto cornerRow = [&](BandBuilder& bands, int32_t y, int32_t row) {
        int64_t x0, x1;
        if (EllipseRowSpan(corner, r.top + row, &x0, &x1)) {
            // The corner's left inset is mirrored on the right edge, so one span gives the whole
            // row of the rounded rectangle.
            const int64_t inset = x0 - r.left;
            bands.AddRow(y, r.left + inset, int64_t{r.right} - inset);
        }
    };
    BandBuilder bands;
    for (int32_t row = 0; row < cornerRows; ++row)
        cornerRow(bands, r.top + row, row);
    QRegion region = bands.Build();
    region +=
        QRect(r.left, r.top + cornerRows, static_cast<int>(r.Width()), static_cast<int>(r.Height() - 2 * cornerRows));
    BandBuilder lower;
    // Rows run from cornerRows-1 down to 0 so that y increases, as BandBuilder needs for merging,
    // and the bottom corners mirror the top ones.
    for (int32_t row = cornerRows - 1; row >= 0; --row)
        cornerRow(lower, r.bottom - 1 - row, row);
    region += lower.Build();
    return FromQRegion(region);
}

Region Region::Difference(const Region& other) const
{
    return FromQRegion(region_.subtracted(other.region_));
}
Region Region::Union(const Region& other) const
{
    return FromQRegion(region_.united(other.region_));
}
Region Region::Intersect(const Region& other) const
{
    return FromQRegion(region_.intersected(other.region_));
}

bool Region::Contains(int32_t x, int32_t y) const
{
    return region_.contains(QPoint(x, y));
}

Rect Region::BoundingRect() const
{
    const QRect b = region_.boundingRect();
    // An empty region gives the zero Rect.
    if (b.isEmpty())
        return Rect{};
    return Rect::FromSize(b.x(), b.y(), b.width(), b.height());
}

Region Region::FromQRegion(const QRegion& r)
{
    Region out;
    out.region_ = r;
    return out;
}

}  // namespace quorvane
