// A vertical gradient face in a dark-blue outline with soft corners: an
// orange border under the mouse, a blue one with the focus or as the
// default button, a shaded bevel otherwise. No dotted focus mark.
#include "controls/button/paint/looks/gradient.h"
#include "controls/button/paint/looks/looks.h"

namespace quorvane {

namespace {

constexpr ColorValue kOutline = 0x733C00;
constexpr ColorValue kCorner = 0x7B4D10;
constexpr int32_t kSpan = 25;

// The colours of the six border shapes, in painting order.
struct Border {
    ColorValue frame, bottom, top, topInner, left, right;
};
constexpr Border kHoverBorder{0x31B2FF, 0x0096E7, 0xCEF3FF, 0x8CDBFF, 0x6BCBFF, 0x6BCBFF};
constexpr Border kFocusBorder{0xE7AE8C, 0xEF826B, 0xFFE7CE, 0xF7D7BD, 0xF0D1B5, 0xF0D1B5};

void DrawBorder(LookPainter& p, const Border& b)
{
    const int32_t w = p.W(), h = p.H();
    p.Outline(1, 2, w - 2, h - 4, b.frame);  // border frame
    p.Line(2, h - 2, w - 2, h - 2, b.bottom);  // bottom edge
    p.Line(2, 1, w - 2, 1, b.top);  // top edge
    p.Line(1, 2, w - 1, 2, b.topInner);  // inner top
    p.Line(2, 3, 2, h - 3, b.left);  // left edge
    p.Line(w - 3, 3, w - 3, h - 3, b.right);  // right edge
}

void DrawOutline(LookPainter& p, ColorValue outline, ColorValue corner)
{
    const int32_t w = p.W(), h = p.H();
    p.Outline(0, 0, w, h, outline);  // dark outline
    p.Pixel(1, 1, corner);  // top-left corner
    p.Pixel(1, h - 2, corner);  // bottom-left corner
    p.Pixel(w - 2, 1, corner);  // top-right corner
    p.Pixel(w - 2, h - 2, corner);  // bottom-right corner
}

void PaintUp(LookPainter& p)
{
    const int32_t w = p.W(), h = p.H();
    const ColorValue bright = p.C().brightFaceColor;
    // Row 0 keeps the face fill; row H lies outside.
    for (int32_t i = 1; i <= h; ++i)
        p.Line(0, i, w, i, p.SB(bright, GradientShift(kSpan, h, i)));
    p.CaptionByHover();
    DrawOutline(p, kOutline, kCorner);
    const ButtonState& s = p.State();
    if (s.hovering) {
        DrawBorder(p, kHoverBorder);
    } else if ((s.hasFocus || p.Steps().DisplayAsDefault()) && s.props.showFocusRect) {
        DrawBorder(p, kFocusBorder);
    } else {
        p.Line(2, h - 2, w - 2, h - 2, p.SB(bright, -48));  // bottom shadow
        p.Line(1, h - 3, w - 2, h - 3, p.SB(bright, -32));  // inner bottom
        p.Line(w - 2, 2, w - 2, h - 2, p.SB(bright, -36));  // right shadow
        p.Line(w - 3, 3, w - 3, h - 3, p.SB(bright, -24));  // inner right
        p.Line(2, 1, w - 2, 1, p.SB(bright, 16));  // top light
        p.Line(1, 2, w - 2, 2, p.SB(bright, 10));  // inner top
        p.Line(1, 2, 1, h - 2, p.SB(bright, -5));  // left edge
        p.Line(2, 3, 2, h - 3, p.SB(bright, -10));  // inner left
    }
    p.Picture(PictureMode::Up);
}

void PaintDown(LookPainter& p)
{
    const int32_t w = p.W(), h = p.H();
    const ColorValue bright = p.C().brightFaceColor;
    const ColorValue base = p.SB(bright, -32);
    // Darkest at the top; every row is painted.
    for (int32_t i = 1; i <= h; ++i)
        p.Line(0, h - i, w, h - i, p.SB(base, GradientShift(kSpan, h, i)));
    p.Caption(CaptionState::Pressed);
    DrawOutline(p, kOutline, kCorner);
    p.Line(2, h - 2, w - 2, h - 2, p.SB(base, 16));  // bottom light
    p.Line(1, h - 3, w - 2, h - 3, p.SB(base, 10));  // inner bottom
    p.Line(w - 2, 2, w - 2, h - 2, p.SB(base, 5));  // right light
    p.Line(w - 3, 3, w - 3, h - 3, bright);  // inner right
    p.Line(2, 1, w - 2, 1, p.SB(base, -32));  // top shadow
    p.Line(1, 2, w - 2, 2, p.SB(base, -24));  // inner top
    p.Line(1, 2, 1, h - 2, p.SB(base, -32));  // left shadow
    p.Line(2, 2, 2, h - 2, p.SB(base, -22));  // inner left
    p.Picture(PictureMode::Down);
}

void PaintDisabled(LookPainter& p)
{
    const int32_t w = p.W(), h = p.H();
    const ColorValue bright = p.C().brightFaceColor;
    p.Fill(0, 0, w, h, p.SB(bright, -24));  // grey face
    p.Caption(CaptionState::Gradient);
    DrawOutline(p, p.SB(bright, -84), p.SB(bright, -72));
    p.Picture(PictureMode::Disabled);
}

}  // namespace

void PaintRoundedGradient(LookPainter& p)
{
    switch (p.Branch()) {
    case LookBranch::Up: return PaintUp(p);
    case LookBranch::Down: return PaintDown(p);
    case LookBranch::Disabled: return PaintDisabled(p);
    }
}

}  // namespace quorvane
