#pragma once
// The button's picture at the end of every look: up, down or disabled, with
// PictureOver while hovering and the SpecialEffect silhouettes.

#include "controls/button/paint/button_state.h"
#include "controls/button/paint/compose_picture.h"
#include "controls/button/paint/paint_states.h"
#include "platform/bag/picture.h"
#include "platform/surface/surface.h"

#include <cstdint>

namespace quorvane {

// Draws at state.layout's picX, picY, picWidth x picHeight. With no
// PictureNormal nothing is drawn, even when PictureOver is set. With
// PictureBehind the caption is drawn again on top in `captionState` (the
// state of the last caption drawn), at state.layout. With `kept`, the
// compositions come from there.
void DrawPicture(Surface& surface, const ButtonState& state, PictureMode mode, CaptionState captionState,
                 ComposedPictures* kept = nullptr);

// The SpecialEffect silhouettes of `picture` around picX + offset,
// picY + offset (offset -1, 0 or 1); nothing for NoEffect.
void DrawPictureEffect(Surface& surface, const ButtonState& state, int32_t offset, const Picture& picture,
                       ComposedPictures* kept = nullptr);

}  // namespace quorvane
