#pragma once
// Lighter and darker variants of a direct colour, channel by channel, in
// checked 32-bit arithmetic: an amount so large that a channel leaves the
// 32-bit range raises OverflowError (the amounts in use never do).

#include "platform/colors.h"

#include <cstdint>

namespace quorvane {

// Moves each channel by `amount` and clamps in the direction of the move.
// With blueRule the blue channel moves by blue * amount / 192 instead, so a
// blue of 0 never moves. softBevel halves the amount first (toward zero).
ColorValue ShiftColor(ColorValue colour, int32_t amount, bool blueRule, bool softBevel);

// Blends each channel toward white: amount 0 keeps the colour, 255 is white.
ColorValue LightenColor(ColorValue colour, int32_t amount);

}  // namespace quorvane
