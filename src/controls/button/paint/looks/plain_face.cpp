// The face fill and the picture; no caption of its own (a picture behind
// the caption draws it again, and only then does text show).
#include "controls/button/paint/looks/looks.h"

namespace quorvane {

void PaintPlainFace(LookPainter& p)
{
    switch (p.Branch()) {
    case LookBranch::Up: p.Picture(0); break;
    case LookBranch::Down: p.Picture(1); break;
    case LookBranch::Disabled: p.Picture(2); break;
    }
}

}  // namespace quorvane
