#pragma once
// The caption in one of its eight states, with the SpecialEffect copies.
// Drawn in the surface's current font, centred line by line in its
// rectangle, block from the top, no background. Not clipped to the
// rectangle (the measured rectangle already holds the text); the surface
// clips to itself.

#include "controls/button/paint/button_state.h"
#include "controls/button/paint/paint_states.h"
#include "platform/surface/surface.h"

#include <cstdint>

namespace quorvane {

// Draws state.props.caption in `captionState` at the rectangles of `layout`
// (state.layout, or the bold layout of a ShadedPanel default button). The
// text colour set last stays on the surface. A state outside the list draws
// nothing.
void DrawCaption(Surface& surface, const ButtonState& state, const CaptionLayout& layout, CaptionState captionState);

// The SpecialEffect copies of the caption around `rect`: embossed, engraved
// or shadowed; nothing for NoEffect.
void DrawCaptionEffect(Surface& surface, const ButtonState& state, const Rect& rect);

}  // namespace quorvane
