/*
 * Maps a button type to its look routine, and each listed case returns at once.
 */
#include "controls/button/paint/looks/looks.h"

namespace quorvane {

void PaintLook(ButtonType type, LookPainter& p)
{
    switch (type) {
    case ButtonType::OutlinedBevel: return PaintOutlinedBevel(p);
    case ButtonType::DoubleBevel: return PaintDoubleBevel(p);
    case ButtonType::RoundedGradient: return PaintRoundedGradient(p);
    case ButtonType::RoundedBevel: return PaintRoundedBevel(p);
    case ButtonType::EtchedOutline: return PaintEtchedOutline(p);
    case ButtonType::ThinBevel: return PaintThinBevel(p);
    case ButtonType::FlatRaised: return PaintFlatRaised(p);
    case ButtonType::HotRaised: return PaintHotRaised(p);
    case ButtonType::HotHighlight: return PaintHotHighlight(p);
    case ButtonType::PlainFace: return PaintPlainFace(p);
    case ButtonType::Transparent: return PaintTransparent(p);
    case ButtonType::HotBevel: return PaintHotBevel(p);
    case ButtonType::Oval: return PaintOval(p);
    case ButtonType::ShadedPanel: return PaintShadedPanel(p);
    }
    // Reached only for a type value outside the listed cases, such as one made by a cast, which
    // then paints like PlainFace.
    PaintPlainFace(p);
}

}  // namespace quorvane
