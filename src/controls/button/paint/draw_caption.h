#pragma once
// The caption in one of its eight states, with the SpecialEffect copies.
// Drawn in the surface's current font, centred line by line in its
// rectangle, block from the top, no background. Not clipped to the
// rectangle (the measured rectangle already holds the text); the surface
// clips to itself.

#include "controls/button/paint/button_state.h"
#include "platform/surface/surface.h"

#include <cstdint>

namespace quorvane {

// Caption states a look asks for.
enum CaptionState : int32_t {
    kCaptionNormal = 0,  // textColor
    kCaptionHover = 1,  // textOverColor
    kCaptionPressed = 2,  // one pixel right and down
    kCaptionEmbossed = 3,  // disabled: highlight copy below-right, shadow text on top
    kCaptionFlat = 4,  // disabled: shadowColor only
    kCaptionGradient = 5,  // disabled: a grey from brightFaceColor
    kCaptionEmbossedFace = 6,  // disabled: highlight copy, face-coloured text on top
    kCaptionShaded = 7,  // pressed: dark copy below-right, highlight text on top
};

// Draws state.props.caption in `captionState` at the rectangles of `layout`
// (state.layout, or the bold layout of a ShadedPanel default button). The
// text colour set last stays on the surface. A state outside the list draws
// nothing.
void DrawCaption(Surface& surface, const ButtonState& state, const CaptionLayout& layout, int32_t captionState);

// The SpecialEffect copies of the caption around `rect`: embossed, engraved
// or shadowed; nothing for NoEffect.
void DrawCaptionEffect(Surface& surface, const ButtonState& state, const Rect& rect);

}  // namespace quorvane
