#include "controls/button/button_renderer.h"

namespace quorvane {

PictureSize ButtonRenderer::CalcPicSize(const ButtonState& state) const
{
    return PictureSize{state.layout.picWidth, state.layout.picHeight};
}

CaptionLayout ButtonRenderer::CalcTextRects(const ButtonState& state, const QFont&) const
{
    return state.layout;
}

int32_t ButtonRenderer::Paint(const PaintFrame& frame, Surface&) const
{
    return frame.state.layout.captionState;
}

}  // namespace quorvane
