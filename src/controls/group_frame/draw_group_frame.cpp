/*
 * Draws the frame's whole look on a surface. The surface is cleared first, and border style 0
 * stops there with only the background. Otherwise the caption is measured as it will show (an
 * empty one as a space), and the frame, gap and caption rectangles are worked out from that size.
 * The edge is drawn themed or classic, then the gap is filled with background over the top edge,
 * then the caption goes on top. The result tells the caller whether the caption names an access
 * key.
 */
#include "controls/group_frame/draw_group_frame.h"

#include "controls/group_frame/caption_text.h"
#include "controls/group_frame/frame_geometry.h"
#include "controls/group_frame/themed_group_frame.h"

namespace quorvane {

namespace {

constexpr ColorValue kWhite = Rgb(255, 255, 255);
constexpr ColorValue kBlack = Rgb(0, 0, 0);

// One ring of an edge: top and left in one colour, bottom and right (which
// own the bottom-left and top-right corners) in the other.
void DrawEdgeRing(Surface& s, const Rect& r, ColorValue topLeft, ColorValue bottomRight)
{
    if (r.IsEmpty()) {
        return;
    }
    // Top stops one pixel short of right, and left one short of bottom, so the bottom-right colour
    // owns those corners. For r {0,6,100,50}, the top row runs x 0..98 at y 6, and the right
    // column is x 99 from y 6 to 49.
    s.FillRect(Rect{r.left, r.top, r.right - 1, r.top + 1}, topLeft);  // top
    s.FillRect(Rect{r.left, r.top, r.left + 1, r.bottom - 1}, topLeft);  // left
    s.FillRect(Rect{r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);  // bottom
    s.FillRect(Rect{r.right - 1, r.top, r.right, r.bottom}, bottomRight);  // right
}

void DrawEtchedEdge(Surface& s, const Rect& r)
{
    const ColorValue shadow = SystemColor(kColorButtonShadow);
    const ColorValue light = SystemColor(kColorButtonHighlight);
    // A shadow ring outside and a light ring inside look like a groove cut into the background.
    DrawEdgeRing(s, r, shadow, light);  // sunken outer
    DrawEdgeRing(s, r.Inflate(-1, -1), light, shadow);  // raised inner
}

void DrawFlatEdge(Surface& s, const Rect& r)
{
    // The white box is drawn first at pen width 2, one pixel in; the black box at width 1 goes
    // over it.
    s.SetPenWidth(2);
    s.DrawBox(Rect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, kWhite, false);
    s.SetPenWidth(1);
    s.DrawBox(Rect{r.left, r.top, r.right - 1, r.bottom - 1}, kBlack, false);
}

}  // namespace

GroupFrameResult DrawGroupFrame(Surface& surface, const GroupFrameState& state)
{
    GroupFrameResult result;
    surface.Clear();
    if (state.borderStyle == 0) {
        return result;
    }
    result.framed = true;

    const CaptionMeasure measure = PrepareMeasureText(WorkingText(state.caption));
    result.hasMarker = measure.hasMarker;
    result.accessKey = measure.accessKey;

    const TextSize size = surface.TextExtent(measure.measureText);
    const FrameGeometry g = ComputeFrameGeometry(size.width, size.height, surface.Width(), surface.Height());
    // Tested on the real caption, so an empty one (measured as a space) leaves the top edge
    // unbroken.
    const bool hasCaption = !state.caption.isEmpty();

    // Frame first, then the gap over its top edge, then the caption on the gap.
    if (state.themed && state.style) {
        DrawThemedFrame(surface, *state.style, g.frame.ToQRect());
        if (hasCaption) {
            surface.FillRect(g.gap, surface.BackColor());
        }
        DrawThemedCaption(surface, *state.style, g.caption.ToQRect(), state.caption, state.enabled);
        return result;
    }

    if (state.appearance != 0) {
        DrawEtchedEdge(surface, g.frame);
    } else {
        DrawFlatEdge(surface, g.frame);
    }
    if (hasCaption) {
        surface.FillRect(g.gap, surface.BackColor());
    }
    // kTextDisabled is added only when the frame is disabled.
    const TextFlags flags = kTextLeft | kTextSingleLine | (state.enabled ? 0u : uint32_t{kTextDisabled});
    surface.DrawText(state.caption, g.caption, flags);
    return result;
}

}  // namespace quorvane
