// The common push button: outer and inner bevel; the default button gets a
// dark outline around a bevel one pixel in, and the focus mark.
#include "controls/button/paint/looks/looks.h"

namespace quorvane {

void PaintDoubleBevel(LookPainter& p)
{
    const WorkingColors& c = p.C();
    const int32_t w = p.W(), h = p.H();
    switch (p.Branch()) {
    case LookBranch::Up: {
        p.CaptionByHover();
        const bool isDefault = p.State().props.showFocusRect && p.Steps().DisplayAsDefault();
        if (isDefault) {
            p.Bevel(c.highlightColor, c.darkShadowColor, c.lightColor, c.shadowColor, -1);  // raised bevel
            p.Focus();
            p.Outline(0, 0, w, h, c.darkShadowColor);  // default outline
        } else {
            p.Bevel(c.highlightColor, c.darkShadowColor, c.lightColor, c.shadowColor, 0);  // raised bevel
        }
        p.Picture(PictureMode::Up);
        break;
    }
    case LookBranch::Down: {
        p.Caption(CaptionState::Pressed);
        const bool isDefault = p.State().props.showFocusRect && p.Steps().DisplayAsDefault();
        if (isDefault) {
            p.Outline(0, 0, w, h, c.darkShadowColor);  // default outline
            p.Outline(1, 1, w - 2, h - 2, c.shadowColor);  // flat shadow
            p.Focus();
        } else {
            p.Bevel(c.darkShadowColor, c.highlightColor, c.shadowColor, c.lightColor, 0);  // sunken bevel
        }
        p.Picture(PictureMode::Down);
        break;
    }
    case LookBranch::Disabled:
        p.Caption(CaptionState::Embossed);
        p.Bevel(c.highlightColor, c.darkShadowColor, c.lightColor, c.shadowColor, 0);  // raised bevel
        p.Picture(PictureMode::Disabled);
        break;
    }
}

}  // namespace quorvane
