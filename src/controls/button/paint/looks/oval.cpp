// An elliptical button; its window outline is the same ellipse. The up
// ring is in the face colour, so it shows only under the mouse.
#include "controls/button/paint/looks/looks.h"

namespace quorvane {

void PaintOval(LookPainter& p)
{
    const WorkingColors& c = p.C();
    const int32_t w = p.W(), h = p.H();
    switch (p.Branch()) {
    case LookBranch::Up:
        p.Ellipse(0, 0, w, h, p.Hovering() ? c.shadowColor : c.faceColor, c.faceColor);  // oval ring
        p.CaptionByHover();
        p.Picture(PictureMode::Up);
        break;
    case LookBranch::Down:
        p.Ellipse(0, 0, w, h, c.darkShadowColor, p.S(c.faceColor, -32));  // sunken oval
        p.Caption(CaptionState::Pressed);
        p.Picture(PictureMode::Down);
        break;
    case LookBranch::Disabled:
        p.Caption(CaptionState::Embossed);
        p.Picture(PictureMode::Disabled);
        break;
    }
}

}  // namespace quorvane
