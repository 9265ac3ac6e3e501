#pragma once
// Every look of the button, one routine each, painted at the end of a
// repaint over the face fill. PaintLook picks the routine for a type.

#include "controls/button/paint/enums.h"
#include "controls/button/paint/looks/look_painter.h"

namespace quorvane {

void PaintOutlinedBevel(LookPainter& p);
void PaintDoubleBevel(LookPainter& p);
void PaintRoundedGradient(LookPainter& p);
void PaintRoundedBevel(LookPainter& p);
void PaintEtchedOutline(LookPainter& p);
void PaintThinBevel(LookPainter& p);
void PaintFlatRaised(LookPainter& p);
void PaintHotRaised(LookPainter& p);
void PaintHotHighlight(LookPainter& p);
void PaintPlainFace(LookPainter& p);
void PaintTransparent(LookPainter& p);
void PaintHotBevel(LookPainter& p);
void PaintOval(LookPainter& p);
void PaintShadedPanel(LookPainter& p);

// An unknown type paints like PlainFace.
void PaintLook(ButtonType type, LookPainter& p);

// The look of frame.branch for the frame's type, with the caption and the
// picture drawn by the caption and picture code. Returns the caption state
// of the last caption drawn, or the remembered one when none was.
CaptionState PaintFrameLook(const PaintFrame& frame, Surface& surface);

}  // namespace quorvane
