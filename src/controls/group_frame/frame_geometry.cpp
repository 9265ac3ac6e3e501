#include "controls/group_frame/frame_geometry.h"

#include "platform/checked.h"

namespace quorvane {

namespace {
constexpr int kCaptionLeft = 9;
constexpr int kGapLeft = 7;
}  // namespace

FrameGeometry ComputeFrameGeometry(int cx, int cy, int width, int height)
{
    // Halves go to the even neighbour: cy 13 and 15 give 6 and 8.
    const int32_t top = RoundToInt32(cy / 2.0);
    const int32_t captionRight = Add32(cx, kCaptionLeft);
    FrameGeometry g;
    g.frame = Rect{0, top, width, height};
    g.caption = Rect{kCaptionLeft, 0, captionRight, cy};
    g.gap = Rect{kGapLeft, 0, captionRight, cy};
    return g;
}

}  // namespace quorvane
