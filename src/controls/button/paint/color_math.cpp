/*
 * Adjusts colours channel by channel. Split reads red, green and blue, the channels change through
 * the checked 32-bit helpers, and Compose packs them back. ShiftColor adds an amount and clamps,
 * while LightenColor blends each channel toward 255 by the amount.
 */
#include "controls/button/paint/color_math.h"

#include "platform/checked.h"

#include <algorithm>

namespace quorvane {

namespace {

struct Channels {
    int32_t red, green, blue;
};

// The split works on the signed value with truncating division, so it agrees
// with the byte layout for every direct colour.
Channels Split(ColorValue c)
{
    const int32_t v = static_cast<int32_t>(c);
    return {v & 255, Div32(v, 256) % 256, Div32(v, 65536) % 256};
}

ColorValue Compose(const Channels& ch)
{
    const int32_t v = Add32(Add32(ch.red, Mul32(256, ch.green)), Mul32(65536, ch.blue));
    return static_cast<ColorValue>(v);
}

}  // namespace

ColorValue ShiftColor(ColorValue colour, int32_t amount, bool blueRule, bool softBevel)
{
    if (softBevel)
        amount = Div32(amount, 2);
    Channels ch = Split(colour);
    ch.red = Add32(ch.red, amount);
    ch.green = Add32(ch.green, amount);
    // With blueRule, blue moves by its own share: with an amount of 30, blue 192 gains 30 and blue
    // 96 gains 15.
    if (blueRule)
        ch.blue = Add32(ch.blue, Div32(Mul32(ch.blue, amount), 192));
    else
        ch.blue = Add32(ch.blue, amount);
    // Clamping follows the sign of amount, so a zero amount composes the split channels unchanged.
    if (amount > 0) {
        ch.red = std::min(ch.red, 255);
        ch.green = std::min(ch.green, 255);
        ch.blue = std::min(ch.blue, 255);
    } else if (amount < 0) {
        ch.red = std::max(ch.red, 0);
        ch.green = std::max(ch.green, 0);
        ch.blue = std::max(ch.blue, 0);
    }
    return Compose(ch);
}

ColorValue LightenColor(ColorValue colour, int32_t amount)
{
    Channels ch = Split(colour);
    const int32_t k = Sub32(255, amount);
    // Example: amount 51 on a channel of 100 gives 51 + 100 * 204 / 255 = 131.
    auto blend = [&](int32_t c) { return std::min(Add32(amount, Div32(Mul32(c, k), 255)), 255); };
    ch.red = blend(ch.red);
    ch.green = blend(ch.green);
    ch.blue = blend(ch.blue);
    return Compose(ch);
}

}  // namespace quorvane
