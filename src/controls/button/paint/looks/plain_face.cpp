// The face fill and the picture; no caption of its own (a picture behind
// the caption draws it again, and only then does text show).
#include "controls/button/paint/looks/looks.h"

namespace quorvane {

void PaintPlainFace(LookPainter& p)
{
    switch (p.Branch()) {
    case LookBranch::Up: p.Picture(PictureMode::Up); break;
    case LookBranch::Down: p.Picture(PictureMode::Down); break;
    case LookBranch::Disabled: p.Picture(PictureMode::Disabled); break;
    }
}

}  // namespace quorvane
