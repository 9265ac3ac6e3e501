// A flat face in an etched double outline. The focus is a box around the
// caption instead of the dotted mark.
#include "controls/button/paint/looks/looks.h"

namespace quorvane {

namespace {

constexpr ColorValue kFocusBox = 0xCC9999;

void DrawFocusBox(LookPainter& p)
{
    const ButtonState& s = p.State();
    if (!s.hasFocus || !s.props.showFocusRect)
        return;
    const Rect& r = s.layout.captionRect;
    p.Outline(r.left - 2, r.top - 1, s.layout.captionWidth + 4, s.layout.captionHeight + 2, kFocusBox);
}

}  // namespace

void PaintEtchedOutline(LookPainter& p)
{
    const WorkingColors& c = p.C();
    const int32_t w = p.W(), h = p.H();
    switch (p.Branch()) {
    case LookBranch::Up:
        p.Fill(1, 1, w - 1, h - 1, p.S(c.faceColor, 12));
        p.CaptionByHover();
        p.Outline(1, 1, w - 1, h - 1, c.highlightColor);  // outer light
        p.Outline(0, 0, w - 1, h - 1, p.S(c.shadowColor, -26));  // outer shadow
        p.Pixel(1, h - 2, p.S(c.shadowColor, 26));  // bottom-left join
        p.Pixel(w - 2, 1, p.S(c.shadowColor, 26));  // top-right join
        DrawFocusBox(p);
        p.Picture(PictureMode::Up);
        break;
    case LookBranch::Down:
        p.Fill(1, 1, w - 2, h - 2, p.S(c.shadowColor, 16));
        p.Outline(0, 0, w - 1, h - 1, p.S(c.shadowColor, -26));  // outer shadow
        p.Line(w - 1, 1, w - 1, h, c.highlightColor);  // right light
        p.Line(1, h - 1, w - 1, h - 1, c.highlightColor);  // bottom light
        p.Steps().PlainCaption(c.textOverColor);
        DrawFocusBox(p);
        p.Picture(PictureMode::Down);
        break;
    case LookBranch::Disabled:
        p.Caption(CaptionState::Flat);
        p.Outline(0, 0, w, h, c.shadowColor);  // flat shadow
        p.Picture(PictureMode::Disabled);
        break;
    }
}

}  // namespace quorvane
