/*
 * Turns the button's drawing requests into Surface calls. Box-shaped calls convert an origin and
 * size into a Rect through Box, whose checked edge sums reject a far edge outside 32 bits, and
 * forward it with a fixed pen width. Bevel, focus and colour calls also read the Context. That
 * Context is copied at construction, so a ButtonPrimitives object sees the state as it was when
 * made; ContextOf builds the copy from a ButtonState.
 */
#include "controls/button/paint/primitives.h"

#include "controls/button/paint/color_math.h"
#include "platform/checked.h"

#include <cstdlib>

namespace quorvane {

namespace {

Rect Box(int32_t x, int32_t y, int32_t width, int32_t height)
{
    // The far edges are origin plus size, so x 10 with width 20 gives a right edge of 30.
    return Rect{x, y, Add32(x, width), Add32(y, height)};
}

}  // namespace

ButtonPrimitives::Context ButtonPrimitives::ContextOf(const ButtonState& s)
{
    return Context{s.geom.clientWidth,    s.geom.clientHeight, s.geom.innerRect,  s.props.softBevel,
                   s.props.showFocusRect, s.hasFocus,          s.colors.textColor};
}

void ButtonPrimitives::DrawRect(int32_t x, int32_t y, int32_t width, int32_t height, ColorValue colour,
                                bool outlineOnly)
{
    const Rect r = Box(x, y, width, height);
    if (outlineOnly)
        surface_.FrameRect(r, colour, 1);
    else
        surface_.FillRect(r, colour);
}

void ButtonPrimitives::DrawEllipse(int32_t x, int32_t y, int32_t width, int32_t height, ColorValue penColour,
                                   ColorValue fillColour)
{
    surface_.DrawEllipse(Box(x, y, width, height), penColour, fillColour, 2);
}

void ButtonPrimitives::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, ColorValue colour)
{
    surface_.DrawLine(x1, y1, x2, y2, colour);
}

void ButtonPrimitives::DrawBevel(ColorValue colour1, ColorValue colour2, ColorValue colour3, ColorValue colour4,
                                 int16_t offset, bool outerOnly)
{
    // d is the inset from the left and top, and r and b are the right column and bottom row.
    // Offset 0 on a 100x30 client gives d 0, r 99, b 29; offset -1 gives d 1, r 98, b 28, which is
    // one pixel in on every side.
    const int32_t d = std::abs(int32_t{offset});
    const int32_t r = Add32(Sub32(ctx_.clientWidth, 1), offset);
    const int32_t b = Add32(Sub32(ctx_.clientHeight, 1), offset);

    // Outer light
    surface_.SetPenColor(colour1);
    surface_.MoveTo(d, b);
    surface_.LineTo(d, d);
    surface_.LineTo(r, d);
    // Outer dark: it also takes the top-right and bottom-left corners
    surface_.SetPenColor(colour2);
    surface_.LineTo(r, b);
    // The bottom edge runs left to d-1 rather than d, so pixel d on that row is still reached if
    // the line's end point stays unpainted.
    surface_.LineTo(Sub32(d, 1), b);
    surface_.MoveTo(Add32(d, 1), Sub32(b, 1));
    if (outerOnly)
        return;
    // Inner light
    surface_.SetPenColor(colour3);
    surface_.LineTo(Add32(d, 1), Add32(d, 1));
    surface_.LineTo(Sub32(r, 1), Add32(d, 1));
    // Inner dark
    surface_.SetPenColor(colour4);
    surface_.LineTo(Sub32(r, 1), Sub32(b, 1));
    surface_.LineTo(d, Sub32(b, 1));
}

void ButtonPrimitives::PutPixel(int32_t x, int32_t y, ColorValue colour)
{
    surface_.SetPixel(x, y, colour);
}

void ButtonPrimitives::DrawFocus()
{
    if (!ctx_.showFocusRect || !ctx_.hasFocus)
        return;
    surface_.SetTextColor(ctx_.textColor);
    surface_.InvertFocusRect(ctx_.innerRect);
}

ColorValue ButtonPrimitives::ShiftColor(ColorValue colour, int32_t amount, bool blueRule) const
{
    return quorvane::ShiftColor(colour, amount, blueRule, ctx_.softBevel);
}

ColorValue ButtonPrimitives::LightenColor(ColorValue colour, int32_t amount) const
{
    return quorvane::LightenColor(colour, amount);
}

}  // namespace quorvane
