#pragma once
// Where the caption goes: measured with word wrap in the space the picture
// leaves, then centred there. Ends by placing the picture beside it.

#include "controls/button/paint/button_state.h"

#include <QFont>

namespace quorvane {

// state.layout with the caption rectangles, the caption size and the
// picture position recomputed for `font`; picWidth, picHeight and
// captionState are carried over. A word wider than the space widens
// captionRect rather than being cut.
CaptionLayout CalcTextRects(const ButtonState& state, const QFont& font);

}  // namespace quorvane
