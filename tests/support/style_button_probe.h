#pragma once
// Reaches into a StyleButton the way painting and input would: its working
// state (paint memory, hovering, focus) and its repaint routine. For tests
// and the gallery, which show looks no user action has brought about yet.

#include "controls/button/style_button.h"

namespace quorvane {

struct StyleButtonProbe {
    static ButtonState& State(StyleButton& b) { return b.st_; }
    static void Redraw(StyleButton& b, LookState state, bool force) { b.Redraw(state, force); }
};

}  // namespace quorvane
