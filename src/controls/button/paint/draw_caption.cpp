/*
 * Draws the button caption and its SpecialEffect copies through one helper that sets the text
 * colour and then draws centred, word-wrapped text. DrawCaption picks a rectangle and colour for
 * each CaptionState. The normal, hover and pressed states call DrawCaptionEffect first, so the
 * copies lie under the text. The two-pass states draw the moved copy before the text at the
 * unmoved rectangle. Every colour shift goes through ShiftColor with the button's softBevel.
 */
#include "controls/button/paint/draw_caption.h"

#include "controls/button/paint/color_math.h"

namespace quorvane {

namespace {

// The same flags serve every copy and the main text, so the copies line up with it.
constexpr TextFlags kCaptionFlags = kTextCenter | kTextWordWrap;

void Draw(Surface& surface, const ButtonState& state, const Rect& r, ColorValue colour)
{
    surface.SetTextColor(colour);
    surface.DrawText(state.props.caption, r, kCaptionFlags);
}

// blueRule stays off except in the Gradient caption state.
ColorValue Shift(const ButtonState& state, ColorValue colour, int32_t amount, bool blueRule = false)
{
    return ShiftColor(colour, amount, blueRule, state.props.softBevel);
}

bool UsesBrightFace(ButtonType type)
{
    return type == ButtonType::RoundedGradient || type == ButtonType::RoundedBevel || type == ButtonType::ShadedPanel;
}

}  // namespace

void DrawCaptionEffect(Surface& surface, const ButtonState& state, const Rect& rect)
{
    const int32_t effect = ToInt(state.props.specialEffect);
    // Zero is NoEffect; negative values from a property bag also draw nothing.
    if (effect <= 0)
        return;
    const WorkingColors& c = state.colors;
    const ButtonType type = state.props.buttonType;
    ColorValue base = c.faceColor;
    // The copies are shifted from the face they sit on. That is the bright face for the three
    // types above, and the select light colour for a hovering HotHighlight in the up state outside
    // CustomColors.
    if (UsesBrightFace(type))
        base = c.brightFaceColor;
    else if (state.lastState == LookState::Up && state.hovering && state.props.colorScheme != ColorScheme::CustomColors
             && type == ButtonType::HotHighlight)
        base = c.selectLightColor;  // the hover face of HotHighlight

    // Embossed puts a darker copy at +1,+1 and a lighter one at -1,-1; Engraved swaps the signs.
    // For a face of 128 in each channel without softBevel, Embossed draws 88 below and 168 above.
    const bool engraved = effect == ToInt(SpecialEffect::Engraved);
    // Lower right first; the main caption covers the middle of both copies.
    Draw(surface, state, rect.Offset(1, 1), Shift(state, base, engraved ? 40 : -40));
    // Shadowed, and any value above it, keeps only the lower-right copy.
    if (effect >= ToInt(SpecialEffect::Shadowed))
        return;
    Draw(surface, state, rect.Offset(-1, -1), Shift(state, base, engraved ? -40 : 40));
}

void DrawCaption(Surface& surface, const ButtonState& state, const CaptionLayout& layout, CaptionState captionState)
{
    const WorkingColors& c = state.colors;
    const Rect& up = layout.captionRect;
    const Rect& moved = layout.captionCalcRect;  // one pixel right and down
    switch (captionState) {
    case CaptionState::Normal:
        DrawCaptionEffect(surface, state, up);
        Draw(surface, state, up, c.textColor);
        break;
    case CaptionState::Hover:
        DrawCaptionEffect(surface, state, up);
        Draw(surface, state, up, c.textOverColor);
        break;
    case CaptionState::Pressed:
        DrawCaptionEffect(surface, state, moved);
        // RoundedBevel shows its pressed caption in the light edge colour; every other type uses
        // the hover text colour.
        Draw(surface, state, moved,
             state.props.buttonType == ButtonType::RoundedBevel ? c.lightColor : c.textOverColor);
        break;
    // The two-pass states draw the copy and the text with our own colours,
    // not the surface's built-in disabled look.
    case CaptionState::Embossed:
        Draw(surface, state, moved, c.highlightColor);
        Draw(surface, state, up, c.shadowColor);
        break;
    case CaptionState::Flat: Draw(surface, state, up, c.shadowColor); break;
    // With the blue rule and no softBevel, red and green drop by 104 while blue drops by blue *
    // 104 / 192. A blue of 192 falls by 104, and a blue of 96 by 52.
    case CaptionState::Gradient: Draw(surface, state, up, Shift(state, c.brightFaceColor, -104, true)); break;
    case CaptionState::EmbossedFace:
        Draw(surface, state, moved, c.highlightColor);
        Draw(surface, state, up, c.faceColor);
        break;
    case CaptionState::Shaded:
        // The copy is the shadow darkened by 50 more, under highlight-coloured text.
        Draw(surface, state, moved, Shift(state, c.shadowColor, -50));
        Draw(surface, state, up, c.highlightColor);
        break;
    // Any other value leaves the surface untouched, its text colour included.
    default: break;
    }
}

}  // namespace quorvane
