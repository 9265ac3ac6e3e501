#pragma once
// The picture's size and its place beside the laid-out caption.

#include "controls/button/paint/button_state.h"
#include "platform/bag/picture.h"

namespace quorvane {

// A picture object that holds an image.
inline bool HasPicture(const PictureRef& p)
{
    return p && !p->IsEmpty();
}

// The size of PictureNormal in pixels; 0 x 0 when there is none. PictureOver
// is always drawn at this size.
PictureSize CalcPicSize(const PictureRef& pictureNormal);

// picX and picY in `layout`, beside layout.captionRect; centred on the whole
// client area when the caption is blank or the picture lies behind it; left
// as they were when the button has no picture at all, or for a position
// outside the list.
void CalcPicPos(const ButtonState& state, CaptionLayout& layout);

}  // namespace quorvane
