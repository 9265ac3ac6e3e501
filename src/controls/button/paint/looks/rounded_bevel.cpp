// A light face in a dark outline with cut corners and a rounded inner
// bevel; pressed, a dark face with a light caption. No dotted focus mark.
#include "controls/button/paint/looks/looks.h"

namespace quorvane {

namespace {

// Up steps 3 to 7, shared with the disabled look.
void DrawRaisedFrame(LookPainter& p)
{
    const WorkingColors& c = p.C();
    const int32_t w = p.W(), h = p.H();
    p.Outline(0, 0, w, h, c.darkShadowColor);  // dark outline
    p.Pixel(1, 1, c.darkShadowColor);  // top-left cut
    p.Pixel(1, h - 2, c.darkShadowColor);  // bottom-left cut
    p.Pixel(w - 2, 1, c.darkShadowColor);  // top-right cut
    p.Pixel(w - 2, h - 2, c.darkShadowColor);  // bottom-right cut
    p.Line(1, 2, 2, 0, c.faceColor);  // corner diagonal
    p.Line(3, 2, w - 3, 2, c.highlightColor);  // top highlight
    p.Line(2, 2, 2, h - 3, c.highlightColor);  // left highlight
    p.Pixel(3, 3, c.highlightColor);  // highlight corner
    p.Line(w - 3, 1, w - 3, h - 3, c.faceColor);  // right face
    p.Line(1, h - 3, w - 3, h - 3, c.faceColor);  // bottom face
    p.Pixel(w - 4, h - 4, c.faceColor);  // face corner
    p.Line(w - 2, 2, w - 2, h - 2, c.shadowColor);  // right shadow
    p.Line(2, h - 2, w - 2, h - 2, c.shadowColor);  // bottom shadow
    p.Pixel(w - 3, h - 3, c.shadowColor);  // shadow corner
}

void PaintDown(LookPainter& p)
{
    const WorkingColors& c = p.C();
    const int32_t w = p.W(), h = p.H();
    const ColorValue face = p.S(c.shadowColor, -16);
    const ColorValue darker = p.S(c.shadowColor, -32);
    const ColorValue darkest = p.S(c.shadowColor, -64);
    p.Fill(1, 1, w - 2, h - 2, face);
    // The button holds brightFaceColor at this face, so the caption's effect
    // copies take their colour from it.
    p.Caption(CaptionState::Pressed);
    p.Outline(0, 0, w, h, c.darkShadowColor);  // dark outline
    p.Outline(1, 1, w - 2, h - 2, darkest);  // outer shadow
    p.Outline(2, 2, w - 4, h - 4, darker);  // inner shadow
    p.Pixel(2, 2, darkest);  // outer corner
    p.Pixel(3, 3, darker);  // inner corner
    p.Pixel(1, 1, c.darkShadowColor);  // top-left cut
    p.Pixel(1, h - 2, c.darkShadowColor);  // bottom-left cut
    p.Pixel(w - 2, 1, c.darkShadowColor);  // top-right cut
    p.Pixel(w - 2, h - 2, c.darkShadowColor);  // bottom-right cut
    p.Line(w - 3, 1, w - 3, h - 3, c.shadowColor);  // right shadow
    p.Line(1, h - 3, w - 2, h - 3, c.shadowColor);  // bottom shadow
    p.Pixel(w - 4, h - 4, c.shadowColor);  // shadow corner
    p.Line(w - 2, 3, w - 2, h - 2, face);  // right face
    p.Line(3, h - 2, w - 2, h - 2, face);  // bottom face
    p.Line(w - 2, h - 3, w - 4, h - 1, darker);  // corner diagonal
    p.Pixel(2, h - 2, darker);  // bottom-left dot
    p.Pixel(w - 2, 2, darker);  // top-right dot
    p.Picture(PictureMode::Down);
}

}  // namespace

void PaintRoundedBevel(LookPainter& p)
{
    const WorkingColors& c = p.C();
    switch (p.Branch()) {
    case LookBranch::Up:
        p.Fill(1, 1, p.W() - 2, p.H() - 2, c.lightColor);
        p.CaptionByHover();
        DrawRaisedFrame(p);
        p.Picture(PictureMode::Up);
        break;
    case LookBranch::Down: PaintDown(p); break;
    case LookBranch::Disabled:
        p.Fill(1, 1, p.W() - 2, p.H() - 2, c.lightColor);
        p.Caption(CaptionState::Embossed);
        DrawRaisedFrame(p);
        p.Picture(PictureMode::Disabled);
        break;
    }
}

}  // namespace quorvane
