/*
 * Draws the button picture for the up, down and disabled modes. Each button type and hover state
 * picks among a plain copy, a greyscale or blended copy, and tinted silhouettes. Composer fixes
 * the mask colour and mask switch from the state. It places every draw at the layout's picture
 * rectangle plus an offset, using the cache when one is passed and ComposePicture otherwise.
 * DrawPictureEffect lays the SpecialEffect silhouettes before the picture, so the picture covers
 * their middle. With PictureBehind the caption is drawn again last, so it lies on top.
 */
#include "controls/button/paint/draw_picture.h"

#include "controls/button/paint/color_math.h"
#include "controls/button/paint/compose_picture.h"
#include "controls/button/paint/draw_caption.h"
#include "controls/button/paint/picture_layout.h"

namespace quorvane {

namespace {

// Every composition of one repaint: the picture's size and mask.
struct Composer {
    // References held for one call only; kept may be null.
    Surface& surface;
    const ButtonState& state;
    ComposedPictures* kept;

    // The mask fields of extra are overwritten, so callers set only tint, darkOnly, greyscale and
    // blend. dx and dy move the block without changing its size.
    void Draw(const Picture& picture, int32_t dx, int32_t dy, const ComposeOptions& extra) const
    {
        ComposeOptions o = extra;
        o.maskColor = state.colors.maskRGB;
        o.useMaskColor = state.props.useMaskColor;
        const CaptionLayout& l = state.layout;
        if (kept)
            kept->Compose(surface, l.picX + dx, l.picY + dy, l.picWidth, l.picHeight, picture, o);
        else
            ComposePicture(surface, l.picX + dx, l.picY + dy, l.picWidth, l.picHeight, picture, o);
    }
    // d applies to both axes, so the picture moves diagonally.
    void Copy(const Picture& picture, int32_t d) const { Draw(picture, d, d, ComposeOptions{}); }
    // Every drawn pixel takes the tint. With darkOnly, pixels whose red + green + blue exceeds 384
    // are skipped, so light parts of the picture leave no mark.
    void Silhouette(const Picture& picture, int32_t d, ColorValue tint, bool darkOnly = false) const
    {
        ComposeOptions o;
        o.tint = tint;
        o.darkOnly = darkOnly;
        Draw(picture, d, d, o);
    }
};

ColorValue Shift(const ButtonState& state, ColorValue colour, int32_t amount)
{
    return ShiftColor(colour, amount, false, state.props.softBevel);
}

}  // namespace

void DrawPictureEffect(Surface& surface, const ButtonState& state, int32_t offset, const Picture& picture,
                       ComposedPictures* kept)
{
    const int32_t effect = ToInt(state.props.specialEffect);
    if (effect <= 0)
        return;
    const WorkingColors& c = state.colors;
    ColorValue base = c.faceColor;
    // In this file, offset -1 is only passed for a hovering HotHighlight. Its silhouettes then
    // start from the same selectLightColor face that the caption effect uses.
    if (state.props.buttonType == ButtonType::RoundedGradient)
        base = c.brightFaceColor;
    else if (offset == -1 && state.props.colorScheme != ColorScheme::CustomColors)
        base = c.selectLightColor;
    const bool engraved = effect == ToInt(SpecialEffect::Engraved);
    const Composer compose{surface, state, kept};
    // The silhouettes sit one pixel either side of offset. A pressed offset of 1 puts them at 2
    // and 0, and an offset of -1 puts them at 0 and -2.
    compose.Silhouette(picture, offset + 1, Shift(state, base, engraved ? 40 : -40));
    if (effect >= ToInt(SpecialEffect::Shadowed))
        return;
    compose.Silhouette(picture, offset - 1, Shift(state, base, engraved ? -40 : 40));
}

void DrawPicture(Surface& surface, const ButtonState& state, PictureMode mode, CaptionState captionState,
                 ComposedPictures* kept)
{
    const ButtonProperties& p = state.props;
    // Without PictureNormal nothing is drawn, not even the PictureBehind caption.
    if (!HasPicture(p.pictureNormal))
        return;
    const Picture& normal = *p.pictureNormal;
    // PictureOver counts only when it holds a picture; otherwise over is null and normal is used.
    const Picture* over = HasPicture(p.pictureOver) ? p.pictureOver.get() : nullptr;
    const ButtonType type = p.buttonType;
    const bool hot = type == ButtonType::HotHighlight;
    const WorkingColors& c = state.colors;
    const Composer compose{surface, state, kept};

    switch (mode) {
    case PictureMode::Up:
        if (!state.hovering) {
            DrawPictureEffect(surface, state, 0, normal, kept);
            ComposeOptions o;
            o.greyscale = p.useGreyscale;
            // The blend is skipped whenever greyscale is on, so useGreyscale overrides the faded
            // HotHighlight look.
            o.blend = hot;
            compose.Draw(normal, 0, 0, o);
        } else if (hot) {
            // The picture rises above its shadow.
            DrawPictureEffect(surface, state, -1, normal, kept);
            // A shadow silhouette is drawn at +1,+1 and the picture at -1,-1, two pixels apart
            // diagonally.
            compose.Silhouette(normal, 1, c.shadowColor);
            compose.Copy(normal, -1);
        } else {
            const Picture& shown = over ? *over : normal;
            DrawPictureEffect(surface, state, 0, shown, kept);
            compose.Copy(shown, 0);
        }
        break;
    case PictureMode::Down:
        // A PictureOver replaces the pressed picture, without effects, on every type except
        // HotHighlight. It stays in place for EtchedOutline and moves one pixel down and right for
        // the others.
        if (over && !hot) {
            compose.Copy(*over, type == ButtonType::EtchedOutline ? 0 : 1);
        } else if (type == ButtonType::EtchedOutline || hot) {
            DrawPictureEffect(surface, state, 0, normal, kept);
            compose.Copy(normal, 0);
        } else {
            DrawPictureEffect(surface, state, 1, normal, kept);
            compose.Copy(normal, 1);
        }
        break;
    case PictureMode::Disabled:
        if (type == ButtonType::RoundedGradient) {
            ComposeOptions o;
            o.greyscale = true;
            compose.Draw(normal, 1, 1, o);
        } else if (type == ButtonType::EtchedOutline || type == ButtonType::ThinBevel || hot) {
            // One dark-only silhouette is drawn. For HotHighlight it is the shadow lightened by
            // 13, or by 6 with softBevel.
            compose.Silhouette(normal, 0, hot ? Shift(state, c.shadowColor, 13) : c.shadowColor, true);
        } else {
            // Embossed.
            compose.Silhouette(normal, 1, c.highlightColor, true);
            // The shadow covers the highlight drawn one pixel lower right, so only its lower-right
            // fringe shows.
            compose.Silhouette(normal, 0, c.shadowColor, true);
        }
        break;
    // Other modes draw no picture but still redraw a PictureBehind caption.
    default: break;
    }
    if (p.picturePosition == PicturePosition::PictureBehind)
        DrawCaption(surface, state, state.layout, captionState);
}

}  // namespace quorvane
