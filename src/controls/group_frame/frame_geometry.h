#pragma once
// Where the frame, the caption and the gap behind the caption lie, from the
// caption's measured size and the control's size (pixels; right and bottom
// exclusive).

#include "platform/surface/rect.h"

namespace quorvane {

struct FrameGeometry {
    Rect frame;  // left 0, top at half the caption height, to the control's edges
    Rect caption;  // at (9, 0), the measured size
    Rect gap;  // from x = 7: two pixels of background left of the caption
};

// Throws OverflowError when an edge leaves the 32-bit range.
FrameGeometry ComputeFrameGeometry(int cx, int cy, int width, int height);

}  // namespace quorvane
