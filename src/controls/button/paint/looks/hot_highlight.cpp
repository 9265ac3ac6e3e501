// Flat until the mouse comes: then a pale selection fill in a selection
// outline. Pressed, the outline shows with or without the mouse.
#include "controls/button/paint/looks/looks.h"

namespace quorvane {

void PaintHotHighlight(LookPainter& p)
{
    const WorkingColors& c = p.C();
    const int32_t w = p.W(), h = p.H();
    switch (p.Branch()) {
    case LookBranch::Up:
        if (p.Hovering())
            p.Fill(1, 1, w, h, c.selectLightColor);
        p.CaptionByHover();
        if (p.Hovering())
            p.Outline(0, 0, w, h, c.selectColor);  // selection outline
        p.Focus();
        p.Picture(PictureMode::Up);
        break;
    case LookBranch::Down:
        if (p.Hovering()) {
            const bool custom = p.State().props.colorScheme == ColorScheme::CustomColors;
            p.Fill(0, 0, w, h, custom ? p.S(c.selectLightColor, -32) : p.L(c.selectColor, 128));
        }
        p.Caption(CaptionState::Pressed);
        p.Outline(0, 0, w, h, c.selectColor);  // selection outline
        p.Focus();
        p.Picture(PictureMode::Down);
        break;
    case LookBranch::Disabled:
        p.Caption(CaptionState::Flat);
        p.Picture(PictureMode::Disabled);
        break;
    }
}

}  // namespace quorvane
