/*
 * Draws filled and outlined ellipses row by row. For each surface row the box covers,
 * EllipseRowSpan gives the span inside the ellipse, and FillSpan paints it. The outline is the
 * outer span minus the span of the ellipse in the box shrunk by the pen width. DrawEllipse fills
 * that inner ellipse and then draws the ring.
 */
#include "platform/surface/ellipse_spans.h"
#include "platform/surface/surface.h"

#include <algorithm>

namespace quorvane {

namespace {

// Rows of `box` that are also rows of a surface of height h.
void RowRange(const Rect& box, int h, int32_t* y0, int32_t* y1)
{
    *y0 = std::max(box.top, 0);
    *y1 = std::min(box.bottom, h);
}

}  // namespace

void Surface::FillEllipse(const Rect& r, ColorValue fill)
{
    if (IsEmpty() || !EllipseDrawable(r))
        return;
    const uint32_t pixel = ToPixel(fill);
    int32_t y0, y1;
    RowRange(r, Height(), &y0, &y1);
    const PixelRows rows = Rows();
    for (int32_t y = y0; y < y1; ++y) {
        int64_t x0, x1;
        if (EllipseRowSpan(r, y, &x0, &x1))
            FillSpan(rows, y, x0, x1, pixel);
    }
}

void Surface::DrawEllipseOutline(const Rect& r, ColorValue pen, int penWidth)
{
    if (IsEmpty() || !EllipseDrawable(r) || penWidth < 1)
        return;
    const uint32_t pixel = ToPixel(pen);
    // When the box is not wider and taller than two pen widths, inner stays empty and the whole
    // ellipse takes the pen colour. For example, width 5 with pen 2 leaves an inner width of 1.
    const Rect inner = (r.Width() > 2 * int64_t{penWidth} && r.Height() > 2 * int64_t{penWidth})
        ? r.Inflate(-penWidth, -penWidth)
        : Rect{};
    int32_t y0, y1;
    RowRange(r, Height(), &y0, &y1);
    const PixelRows rows = Rows();
    for (int32_t y = y0; y < y1; ++y) {
        int64_t x0, x1;
        if (!EllipseRowSpan(r, y, &x0, &x1))
            continue;
        int64_t i0, i1;
        // Rows above and below the inner ellipse have no inner span, so they get the full outer
        // span.
        if (!inner.IsEmpty() && EllipseRowSpan(inner, y, &i0, &i1)) {
            FillSpan(rows, y, x0, i0, pixel);  // left part of the ring
            FillSpan(rows, y, i1, x1, pixel);  // right part
        } else {
            FillSpan(rows, y, x0, x1, pixel);
        }
    }
}

void Surface::DrawEllipse(const Rect& r, ColorValue pen, ColorValue fill, int penWidth)
{
    // Without a pen, only the fill is drawn.
    if (penWidth < 1) {
        FillEllipse(r, fill);
        return;
    }
    // Uses the same condition as the outline's inner box, so the fill covers exactly what the ring
    // encloses.
    if (r.Width() > 2 * int64_t{penWidth} && r.Height() > 2 * int64_t{penWidth})
        FillEllipse(r.Inflate(-penWidth, -penWidth), fill);
    DrawEllipseOutline(r, pen, penWidth);
}

}  // namespace quorvane
