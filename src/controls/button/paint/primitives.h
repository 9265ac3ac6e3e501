#pragma once
// The drawing operations every look is painted from, on the button's
// retained surface. Coordinates are client pixels; colours are direct.
// Edge arithmetic is checked 32-bit: a box whose far edge leaves the 32-bit
// range raises OverflowError instead of wrapping.

#include "controls/button/paint/button_state.h"
#include "platform/surface/surface.h"

#include <cstdint>

namespace quorvane {

class ButtonPrimitives {
public:
    // What the operations read besides their arguments.
    struct Context {
        int32_t clientWidth = 0;
        int32_t clientHeight = 0;
        Rect innerRect;
        bool softBevel = false;
        bool showFocusRect = false;
        bool hasFocus = false;
        ColorValue textColor = 0;
    };
    static Context ContextOf(const ButtonState& s);

    ButtonPrimitives(Surface& surface, const Context& context) : surface_(surface), ctx_(context) {}
    ButtonPrimitives(Surface& surface, const ButtonState& state) : ButtonPrimitives(surface, ContextOf(state)) {}

    // Filled, or a one-pixel border just inside the box.
    void DrawRect(int32_t x, int32_t y, int32_t width, int32_t height, ColorValue colour, bool outlineOnly);
    // Two-pixel outline inside the box, filled inside it.
    void DrawEllipse(int32_t x, int32_t y, int32_t width, int32_t height, ColorValue penColour, ColorValue fillColour);
    // The end point stays unpainted.
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, ColorValue colour);
    // Outer pair colour1 (left, top) / colour2 (right, bottom); inner pair
    // colour3 / colour4 one pixel further in unless outerOnly. Offset 0 draws
    // on the border pixels, -1 one pixel in.
    void DrawBevel(ColorValue colour1, ColorValue colour2, ColorValue colour3, ColorValue colour4, int16_t offset,
                   bool outerOnly);
    void PutPixel(int32_t x, int32_t y, ColorValue colour);
    // The dotted focus mark on innerRect, only with the focus and while the
    // mark is wanted. It inverts pixels: draw it once per repaint.
    void DrawFocus();

    // Colour arithmetic with this button's SoftBevel.
    ColorValue ShiftColor(ColorValue colour, int32_t amount, bool blueRule) const;
    ColorValue LightenColor(ColorValue colour, int32_t amount) const;

private:
    Surface& surface_;
    Context ctx_;
};

}  // namespace quorvane
