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
        p.Picture(PictureMode::Up);
        break;
    case LookBranch::Down:
        p.Caption(CaptionState::Pressed);
        p.Bevel(c.shadowColor, c.highlightColor, c.shadowColor, c.highlightColor, -1);  // sunken bevel
        p.Outline(0, 0, p.W(), p.H(), c.darkShadowColor);  // dark outline
        p.Focus();
        p.Picture(PictureMode::Down);
        break;
    case LookBranch::Disabled:
        p.Caption(CaptionState::Embossed);
        p.Bevel(c.highlightColor, c.shadowColor, c.highlightColor, c.shadowColor, -1);  // raised bevel
        p.Outline(0, 0, p.W(), p.H(), c.darkShadowColor);  // dark outline
        p.Picture(PictureMode::Disabled);
        break;
    }
}

}  // namespace quorvane
