// A gradient from the highlight colour in a double outline with highlight
// strips on the top and left; the default button's caption is bold.
#include "controls/button/paint/looks/gradient.h"
#include "controls/button/paint/looks/looks.h"

namespace quorvane {

namespace {

constexpr int32_t kSpan = 58;

void DrawGradient(LookPainter& p)
{
    const int32_t w = p.W(), h = p.H();
    for (int32_t i = 1; i <= h; ++i)
        p.Line(0, i, w, i, p.S(p.C().highlightColor, GradientShift(kSpan, h, i)));
}

// Up steps 5 and 6, shared with the disabled look.
void DrawFrame(LookPainter& p)
{
    const WorkingColors& c = p.C();
    const int32_t w = p.W(), h = p.H();
    p.Outline(0, 0, w, h, p.S(c.shadowColor, -50));  // dark outline
    p.Outline(1, 1, w - 2, h - 2, p.S(c.faceColor, -9));  // inner outline
    p.Fill(2, 2, w - 4, 2, c.highlightColor);  // top strip
    p.Fill(2, 4, 2, h - 6, c.highlightColor);  // left strip
}

}  // namespace

void PaintShadedPanel(LookPainter& p)
{
    const WorkingColors& c = p.C();
    const int32_t w = p.W(), h = p.H();
    switch (p.Branch()) {
    case LookBranch::Up:
        if (p.Hovering())
            p.Fill(0, 0, w, h, c.lightColor);
        else
            DrawGradient(p);
        // The default button's caption comes laid out bold with its font.
        p.CaptionByHover();
        DrawFrame(p);
        p.Focus();
        p.Picture(PictureMode::Up);
        break;
    case LookBranch::Down:
        p.Fill(1, 1, w, h, p.S(c.faceColor, -9));
        p.Outline(0, 0, w, h, p.S(c.shadowColor, -48));  // dark outline
        p.Line(2, h - 2, w - 2, h - 2, c.highlightColor);  // bottom light
        p.Line(w - 2, 2, w - 2, h - 1, c.highlightColor);  // right light
        p.Caption(CaptionState::Shaded);
        p.Focus();
        p.Picture(PictureMode::Down);
        break;
    case LookBranch::Disabled:
        DrawGradient(p);
        DrawFrame(p);
        p.Caption(CaptionState::EmbossedFace);
        p.Picture(PictureMode::Disabled);
        break;
    }
}

}  // namespace quorvane
