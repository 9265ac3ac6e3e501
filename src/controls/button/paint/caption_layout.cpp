#include "controls/button/paint/caption_layout.h"

#include "controls/button/paint/picture_layout.h"
#include "platform/surface/surface.h"

namespace quorvane {

namespace {

int32_t Sat(int64_t v)
{
    return SaturateToInt32(v);
}

}  // namespace

CaptionLayout CalcTextRects(const ButtonState& state, const QFont& font)
{
    CaptionLayout out = state.layout;
    const int64_t w = state.geom.clientWidth;
    const int64_t h = state.geom.clientHeight;
    const int64_t picW = out.picWidth;
    const int64_t picH = out.picHeight;
    const PicturePosition position = state.props.picturePosition;

    // One pixel clear on the left and top, two on the right and bottom.
    Rect& calc = out.captionCalcRect;
    switch (position) {
    case PicturePosition::PictureLeft: calc = Rect{Sat(picW + 1), 1, Sat(w - 2), Sat(h - 2)}; break;
    case PicturePosition::PictureRight: calc = Rect{1, 1, Sat(w - 2 - picW), Sat(h - 2)}; break;
    case PicturePosition::PictureTop: calc = Rect{1, Sat(picH + 1), Sat(w - 2), Sat(h - 2)}; break;
    case PicturePosition::PictureBottom: calc = Rect{1, 1, Sat(w - 2), Sat(h - 2 - picH)}; break;
    case PicturePosition::PictureBehind: calc = Rect{1, 1, Sat(w - 2), Sat(h - 2)}; break;
    default: break;  // measured where it was
    }

    Surface measure;  // measuring needs no pixels
    measure.SetFont(font);
    calc = measure.DrawText(state.props.caption, calc, kTextCalcRect | kTextWordWrap);

    out.captionRect = calc;
    out.captionWidth = Sat(calc.Width());
    out.captionHeight = Sat(calc.Height());

    // Centred in what the picture leaves; C++ division truncates toward zero.
    int64_t dx = 0, dy = 0;
    switch (position) {
    case PicturePosition::PictureRight:
        dx = (w - calc.right - picW - 4) / 2;
        dy = (h - calc.bottom) / 2;
        break;
    case PicturePosition::PictureBottom:
        dx = (w - calc.right) / 2;
        dy = (h - calc.bottom - picH - 4) / 2;
        break;
    case PicturePosition::PictureLeft:
    case PicturePosition::PictureTop:
    case PicturePosition::PictureBehind:
        dx = (w - calc.right) / 2;
        dy = (h - calc.bottom) / 2;
        break;
    default: break;
    }
    out.captionRect = out.captionRect.Offset(Sat(dx), Sat(dy));
    // The pressed position, and the offset copy of the two-pass states.
    out.captionCalcRect = out.captionRect.Offset(1, 1);

    CalcPicPos(state, out);
    return out;
}

}  // namespace quorvane
