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
        p.Picture(0);
        break;
    case LookBranch::Down:
        p.Caption(2);
        p.Bevel(c.shadowColor, light, c.shadowColor, light, 0);  // sunken edge
        p.Focus();
        p.Picture(1);
        break;
    case LookBranch::Disabled:
        p.Caption(4);
        p.Bevel(light, c.shadowColor, light, c.shadowColor, 0);  // raised edge
        p.Picture(2);
        break;
    }
}

}  // namespace quorvane
