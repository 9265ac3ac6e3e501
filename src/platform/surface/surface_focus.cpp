/*
 * Inverts a dotted border as the focus mark. Top and bottom rows are walked across the clipped
 * columns, and the sides only across the rows strictly between them, so each corner is visited
 * once.
 */
#include "platform/surface/surface.h"

#include <algorithm>

namespace quorvane {

void Surface::InvertFocusRect(const Rect& r)
{
    if (r.IsEmpty() || IsEmpty())
        return;
    const Rect clip = r.Intersect(Bounds());
    if (clip.IsEmpty())
        return;
    const PixelRows rows = Rows();
    auto invert = [&](int32_t x, int32_t y) {
        if (((int64_t{x} + y) & 1) == 0 && clip.Contains(x, y))
            rows.Row(y)[x] ^= 0x00FFFFFFu;
    };
    // In a one-row or one-column box the last row or column equals the first, and the checks below
    // keep it from being inverted twice, which would cancel.
    const int32_t lastRow = r.bottom - 1;
    const int32_t lastCol = r.right - 1;
    // Each border pixel exactly once, so a second call undoes the first.
    for (int32_t x = clip.left; x < clip.right; ++x) {
        invert(x, r.top);
        if (lastRow != r.top)
            invert(x, lastRow);
    }
    const int32_t y0 = std::max(r.top + 1, clip.top);
    const int32_t y1 = std::min(lastRow, clip.bottom);
    for (int32_t y = y0; y < y1; ++y) {
        invert(r.left, y);
        if (lastCol != r.left)
            invert(lastCol, y);
    }
}

}  // namespace quorvane
