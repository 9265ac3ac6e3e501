// A single raised bevel one pixel in, inside a dark outline.
#include "controls/button/paint/looks/looks.h"

namespace quorvane {

void PaintOutlinedBevel(LookPainter& p)
{
    const WorkingColors& c = p.C();
    switch (p.Branch()) {
    case LookBranch::Up:
        p.CaptionByHover();
        p.Bevel(c.highlightColor, c.shadowColor, c.highlightColor, c.shadowColor, -1);  // raised bevel
        p.Outline(0, 0, p.W(), p.H(), c.darkShadowColor);  // dark outline
        p.Focus();
        p.Picture(0);
        break;
    case LookBranch::Down:
        p.Caption(2);
        p.Bevel(c.shadowColor, c.highlightColor, c.shadowColor, c.highlightColor, -1);  // sunken bevel
        p.Outline(0, 0, p.W(), p.H(), c.darkShadowColor);  // dark outline
        p.Focus();
        p.Picture(1);
        break;
    case LookBranch::Disabled:
        p.Caption(3);
        p.Bevel(c.highlightColor, c.shadowColor, c.highlightColor, c.shadowColor, -1);  // raised bevel
        p.Outline(0, 0, p.W(), p.H(), c.darkShadowColor);  // dark outline
        p.Picture(2);
        break;
    }
}

}  // namespace quorvane
