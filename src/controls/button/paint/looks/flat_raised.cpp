// FlatRaised, HotRaised and HotBevel: flat faces whose edge shows always,
// only under the mouse (a thin one), or only under the mouse (a full one).
// Pressed, each shows its sunken edge whether hovering or not.
#include "controls/button/paint/looks/looks.h"

namespace quorvane {

namespace {

enum class Edge { Always, WhileHovering, FullWhileHovering };

void PaintFlat(LookPainter& p, Edge edge)
{
    const WorkingColors& c = p.C();
    switch (p.Branch()) {
    case LookBranch::Up:
        p.CaptionByHover();
        if (edge == Edge::Always || (edge == Edge::WhileHovering && p.Hovering()))
            p.BevelOuter(c.highlightColor, c.shadowColor, 0);  // raised edge
        else if (edge == Edge::FullWhileHovering && p.Hovering())
            p.Bevel(c.highlightColor, c.darkShadowColor, c.lightColor, c.shadowColor, 0);  // raised bevel
        p.Focus();
        p.Picture(PictureMode::Up);
        break;
    case LookBranch::Down:
        p.Caption(CaptionState::Pressed);
        if (edge == Edge::FullWhileHovering)
            p.Bevel(c.darkShadowColor, c.highlightColor, c.shadowColor, c.lightColor, 0);  // sunken bevel
        else
            p.BevelOuter(c.shadowColor, c.highlightColor, 0);  // sunken edge
        p.Focus();
        p.Picture(PictureMode::Down);
        break;
    case LookBranch::Disabled:
        p.Caption(CaptionState::Embossed);
        if (edge == Edge::Always)
            p.BevelOuter(c.highlightColor, c.shadowColor, 0);  // raised edge
        p.Picture(PictureMode::Disabled);
        break;
    }
}

}  // namespace

void PaintFlatRaised(LookPainter& p)
{
    PaintFlat(p, Edge::Always);
}
void PaintHotRaised(LookPainter& p)
{
    PaintFlat(p, Edge::WhileHovering);
}
void PaintHotBevel(LookPainter& p)
{
    PaintFlat(p, Edge::FullWhileHovering);
}

}  // namespace quorvane
