/*
 * Copies pixel blocks into the surface, overlays opaque layer pixels and reads regions back out. A
 * copy from the surface onto itself first snapshots the source block with Copy and hands that
 * snapshot to the QImage overload; every other Surface copy goes straight to that overload. It
 * clips the block in 64-bit against both images and copies whole rows with memcpy. Both writers
 * take Rows() once per call.
 */
#include "platform/surface/image_96dpi.h"
#include "platform/surface/surface.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace quorvane {

void Surface::CopyFrom(int32_t dx, int32_t dy, int32_t w, int32_t h, const Surface& source, int32_t sx, int32_t sy)
{
    // Without the snapshot, overlapping rows would be read after they had already been
    // overwritten.
    if (&source == this) {
        // Overlapping blocks: copy from a snapshot of the source block.
        const QImage block = Copy(Rect::FromSize(sx, sy, w, h));
        // Copy clips the block, so its top-left moves right and down by however far sx and sy were
        // negative. For example, sx = -3 gives ox = 3, and the snapshot lands at dx + 3.
        const int64_t ox = std::max(sx, 0) - int64_t{sx};
        const int64_t oy = std::max(sy, 0) - int64_t{sy};
        // The snapshot is already clipped, so its own size replaces w and h. A null snapshot has
        // width 0 and copies nothing.
        CopyFrom(SaturateToInt32(dx + ox), SaturateToInt32(dy + oy), block.width(), block.height(), block, 0, 0);
        return;
    }
    CopyFrom(dx, dy, w, h, source.image_, sx, sy);
}

void Surface::CopyFrom(int32_t dx, int32_t dy, int32_t w, int32_t h, const QImage& source, int32_t sx, int32_t sy)
{
    if (IsEmpty() || source.isNull() || w <= 0 || h <= 0)
        return;
    // Clip the block against both images in 64-bit, then copy rows.
    int64_t x0 = 0, y0 = 0, x1 = w, y1 = h;  // block-relative
    // x0 skips the block columns that fall left of either image. For example, dx = -5 and sx = 2
    // give x0 = 5.
    x0 = std::max({x0, -int64_t{dx}, -int64_t{sx}});
    y0 = std::max({y0, -int64_t{dy}, -int64_t{sy}});
    // For example, Width() 100, dx 90 and w 20 give x1 = 10, so only ten columns are copied.
    x1 = std::min({x1, int64_t{Width()} - dx, int64_t{source.width()} - sx});
    y1 = std::min({y1, int64_t{Height()} - dy, int64_t{source.height()} - sy});
    if (x0 >= x1 || y0 >= y1)
        return;
    // Both formats store one 32-bit pixel per column, so their rows can be copied byte for byte.
    // Any other format is converted first.
    const QImage src = (source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32)
        ? source
        : source.convertToFormat(QImage::Format_RGB32);
    const size_t bytes = static_cast<size_t>(x1 - x0) * 4;
    const PixelRows rows = Rows();
    for (int64_t y = y0; y < y1; ++y) {
        const auto* from = reinterpret_cast<const uint32_t*>(src.constScanLine(static_cast<int>(sy + y))) + sx + x0;
        auto* to = rows.Row(dy + y) + dx + x0;
        std::memcpy(to, from, bytes);
        if (src.format() == QImage::Format_ARGB32) {
            for (int64_t i = 0; i < x1 - x0; ++i)
                to[i] |= 0xFF000000u;  // no alpha on a surface
        }
    }
}

void Surface::DrawLayer(int32_t x, int32_t y, const QImage& layer)
{
    if (IsEmpty() || layer.isNull() || layer.format() != QImage::Format_ARGB32)
        return;
    const int64_t j0 = std::max<int64_t>(0, -int64_t{x});
    const int64_t i0 = std::max<int64_t>(0, -int64_t{y});
    const int64_t j1 = std::min<int64_t>(layer.width(), int64_t{Width()} - x);
    const int64_t i1 = std::min<int64_t>(layer.height(), int64_t{Height()} - y);
    if (j0 >= j1 || i0 >= i1)
        return;
    const PixelRows rows = Rows();
    for (int64_t i = i0; i < i1; ++i) {
        const auto* from = reinterpret_cast<const uint32_t*>(layer.constScanLine(static_cast<int>(i)));
        uint32_t* to = rows.Row(y + i);
        for (int64_t j = j0; j < j1; ++j) {
            // Pixels with any transparency are skipped rather than blended.
            if ((from[j] >> 24) == 0xFF)
                to[x + j] = from[j];
        }
    }
}

QImage Surface::Copy(const Rect& r) const
{
    const Rect clip = r.Intersect(Bounds());
    if (clip.IsEmpty())
        return QImage();
    // QImage::copy returns a separate image, so later drawing on the surface leaves it unchanged.
    return image_.copy(clip.ToQRect());
}

}  // namespace quorvane
