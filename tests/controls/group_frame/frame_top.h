#pragma once
// The frame's top edge for a caption height, worked out by hand and not through the control's
// rounding: half the height, an exact half going to the even neighbour (13 -> 6, 15 -> 8).

namespace quorvane::test {

inline int FrameTopFor(int captionHeight)
{
    const int half = captionHeight / 2;
    if (captionHeight % 2 == 0)
        return half;
    return half % 2 == 0 ? half : half + 1;
}

}  // namespace quorvane::test
