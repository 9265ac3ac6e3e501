// A two-pixel bevel: the inner pair repeats the outer colours.
#include "controls/button/paint/looks/looks.h"

namespace quorvane {

void PaintThinBevel(LookPainter& p)
{
    const WorkingColors& c = p.C();
    const ColorValue light = p.S(c.lightColor, 8);
    switch (p.Branch()) {
    case LookBranch::Up:
        p.CaptionByHover();
        p.Bevel(light, c.shadowColor, light, c.shadowColor, 0);  // raised edge
        p.Focus();
        p.Picture(PictureMode::Up);
        break;
    case LookBranch::Down:
        p.Caption(CaptionState::Pressed);
        p.Bevel(c.shadowColor, light, c.shadowColor, light, 0);  // sunken edge
        p.Focus();
        p.Picture(PictureMode::Down);
        break;
    case LookBranch::Disabled:
        p.Caption(CaptionState::Flat);
        p.Bevel(light, c.shadowColor, light, c.shadowColor, 0);  // raised edge
        p.Picture(PictureMode::Disabled);
        break;
    }
}

}  // namespace quorvane
