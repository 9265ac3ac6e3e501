/*
 * Each virtual member forwards to the shared layout or look function, so a subclass can replace
 * one step and keep the others.
 */
#include "controls/button/button_renderer.h"

#include "controls/button/paint/caption_layout.h"
#include "controls/button/paint/looks/looks.h"
#include "controls/button/paint/picture_layout.h"

namespace quorvane {

PictureSize ButtonRenderer::CalcPicSize(const ButtonState& state) const
{
    // Only pictureNormal is measured; pictureOver plays no part in the size.
    return quorvane::CalcPicSize(state.props.pictureNormal);
}

CaptionLayout ButtonRenderer::CalcTextRects(const ButtonState& state, const QFont& font) const
{
    return quorvane::CalcTextRects(state, font);
}

CaptionState ButtonRenderer::Paint(const PaintFrame& frame, Surface& surface) const
{
    return PaintFrameLook(frame, surface);
}

}  // namespace quorvane
