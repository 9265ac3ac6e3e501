/*
 * Sizes the normal picture in pixels from its himetric extent and places the picture beside the
 * laid-out caption, centring it when there is no caption to sit beside.
 */
#include "controls/button/paint/picture_layout.h"

namespace quorvane {

namespace {

// Blank means empty after leading and trailing spaces go (spaces only).
bool IsBlank(const QString& caption)
{
    // Only the space character counts as blank, so an empty caption is blank and a tab is not.
    for (QChar c : caption)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

}  // namespace

PictureSize CalcPicSize(const PictureRef& pictureNormal)
{
    if (!HasPicture(pictureNormal))
        return PictureSize{};
    return PictureSize{HimetricToPixels(pictureNormal->Width()), HimetricToPixels(pictureNormal->Height())};
}

void CalcPicPos(const ButtonState& state, CaptionLayout& layout)
{
    if (!HasPicture(state.props.pictureNormal) && !HasPicture(state.props.pictureOver))
        return;
    // Widened to 64 bits so offsets such as caption.left - picW - 4 cannot overflow before
    // saturating; left 30 with picW 16 gives x 10, and h 40 with picH 16 gives y 12.
    const int64_t w = state.geom.clientWidth;
    const int64_t h = state.geom.clientHeight;
    const int64_t picW = layout.picWidth;
    const int64_t picH = layout.picHeight;
    const Rect& caption = layout.captionRect;
    const PicturePosition position = state.props.picturePosition;
    int64_t x = 0, y = 0;
    if (!IsBlank(state.props.caption) && position != PicturePosition::PictureBehind) {
        switch (position) {
        case PicturePosition::PictureLeft:
            x = int64_t{caption.left} - picW - 4;
            y = (h - picH) / 2;
            break;
        case PicturePosition::PictureRight:
            x = int64_t{caption.right} + 4;
            y = (h - picH) / 2;
            break;
        case PicturePosition::PictureTop:
            x = (w - picW) / 2;
            y = int64_t{caption.top} - picH - 2;
            break;
        case PicturePosition::PictureBottom:
            x = (w - picW) / 2;
            y = int64_t{caption.bottom} + 2;
            break;
        // A position outside the list with a non-blank caption leaves picX and picY as they were.
        default: return;
        }
    } else {
        x = (w - picW) / 2;
        y = (h - picH) / 2;
    }
    layout.picX = SaturateToInt32(x);
    layout.picY = SaturateToInt32(y);
}

}  // namespace quorvane
