// The parent's pixels captured behind the button, with the caption on top.
#include "controls/button/paint/looks/looks.h"

namespace quorvane {

void PaintTransparent(LookPainter& p)
{
    p.Steps().CopyBackdrop();
    switch (p.Branch()) {
    case LookBranch::Up:
        p.CaptionByHover();
        p.Focus();
        p.Picture(PictureMode::Up);
        break;
    case LookBranch::Down:
        p.Caption(CaptionState::Pressed);
        p.Focus();
        p.Picture(PictureMode::Down);
        break;
    case LookBranch::Disabled:
        p.Caption(CaptionState::Embossed);
        p.Picture(PictureMode::Disabled);
        break;
    }
}

}  // namespace quorvane
