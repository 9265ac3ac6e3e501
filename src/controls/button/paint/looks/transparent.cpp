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
        p.Picture(0);
        break;
    case LookBranch::Down:
        p.Caption(2);
        p.Focus();
        p.Picture(1);
        break;
    case LookBranch::Disabled:
        p.Caption(3);
        p.Picture(2);
        break;
    }
}

}  // namespace quorvane
