#pragma once
// The button's picture at the end of every look: up, down or disabled, with
// PictureOver while hovering and the SpecialEffect silhouettes.

#include "controls/button/paint/button_state.h"
#include "controls/button/paint/compose_picture.h"
#include "platform/bag/picture.h"
#include "platform/surface/surface.h"

#include <cstdint>

namespace quorvane {

enum PictureMode : uint8_t {
    kPictureUp = 0,
    kPictureDown = 1,
    kPictureDisabled = 2,
};

// Draws at state.layout's picX, picY, picWidth x picHeight. With no
// PictureNormal nothing is drawn, even when PictureOver is set. With
// PictureBehind the caption is drawn again on top in `captionState` (the
// state of the last caption drawn), at state.layout. With `kept`, the
// compositions come from there.
void DrawPicture(Surface& surface, const ButtonState& state, uint8_t mode, int32_t captionState,
                 ComposedPictures* kept = nullptr);

// The SpecialEffect silhouettes of `picture` around picX + offset,
// picY + offset (offset -1, 0 or 1); nothing for NoEffect.
void DrawPictureEffect(Surface& surface, const ButtonState& state, int32_t offset, const Picture& picture,
                       ComposedPictures* kept = nullptr);

}  // namespace quorvane
