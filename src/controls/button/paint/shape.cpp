/*
 * Gives each button style its drawing margin and its mask outline. InnerRectFor shrinks the client
 * rectangle by a margin chosen from the style. OutlineFor starts from the whole rectangle, or from
 * the ellipse for Oval, and removes one-row strips at the corners.
 */
#include "controls/button/paint/shape.h"

namespace quorvane {

Rect InnerRectFor(ButtonType type, int32_t clientWidth, int32_t clientHeight)
{
    const Rect client{0, 0, clientWidth, clientHeight};
    const int32_t t = ToInt(type);
    // Styles numbered 7 to 13 inclusive use a margin of 3; ShadedPanel uses 5 and is then shifted
    // one pixel right and down.
    if (t >= 7 && t <= 13)
        return client.Inflate(-3, -3);
    if (type == ButtonType::ShadedPanel)
        return client.Inflate(-5, -5).Offset(1, 1);
    return client.Inflate(-4, -4);
}

Region OutlineFor(ButtonType type, int32_t w, int32_t h)
{
    const Rect client{0, 0, w, h};
    if (type == ButtonType::Oval)
        return Region::Ellipse(client);

    Region outline = Region::FromRect(client);
    auto cut = [&](int32_t x, int32_t y, int32_t cw) {
        outline = outline.Difference(Region::FromRect(Rect::FromSize(x, y, cw, 1)));
    };
    switch (type) {
    case ButtonType::OutlinedBevel:
    case ButtonType::ShadedPanel:
        cut(0, h - 1, 1);
        cut(w - 1, 0, 1);
        cut(0, 0, 1);
        cut(w - 1, h - 1, 1);
        break;
    case ButtonType::EtchedOutline:
        cut(0, h - 1, 1);
        cut(w - 1, 0, 1);
        break;
    case ButtonType::RoundedGradient:
    case ButtonType::RoundedBevel:
        // Each rounded corner loses a 2-pixel strip on its edge row and one more pixel on the next
        // row in.
        cut(0, 0, 2);
        cut(0, h - 1, 2);
        cut(w - 2, 0, 2);
        cut(w - 2, h - 1, 2);
        cut(0, 1, 1);
        cut(0, h - 2, 1);
        cut(w - 1, 1, 1);
        cut(w - 1, h - 2, 1);
        break;
    default: break;
    }
    return outline;
}

}  // namespace quorvane
