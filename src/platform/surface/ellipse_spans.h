#pragma once
// Which pixels of a row lie in the ellipse inscribed in a box: a pixel
// belongs when its centre is inside. Shared by the surface and the regions
// so that an oval painted and an oval mask are the same pixels.

#include "platform/surface/rect.h"

#include <cstdint>

namespace quorvane {

// Larger boxes are not handled (the exact arithmetic would overflow).
constexpr int64_t kMaxEllipseSide = int64_t{1} << 24;

bool EllipseDrawable(const Rect& box);

// The pixels [*x0, *x1) of row y inside the ellipse of `box`; false when the
// row holds none. `box` must be drawable.
bool EllipseRowSpan(const Rect& box, int32_t y, int64_t* x0, int64_t* x1);

}  // namespace quorvane
