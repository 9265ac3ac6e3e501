#pragma once
// The seam between the button and its looks. The button keeps every write:
// the paint memory, the caption layout, the hover colour swap and the few
// changes a look needs in the middle of a paint. A ButtonRenderer measures
// and draws from a const snapshot, on the surface it is handed, so each
// look can be tested on an offscreen surface with no widget.

#include "controls/button/paint/paint_frame.h"
#include "platform/surface/surface.h"

#include <QFont>

#include <cstdint>

namespace quorvane {

class ButtonRenderer {
public:
    virtual ~ButtonRenderer() = default;

    // The size of PictureNormal in pixels.
    virtual PictureSize CalcPicSize(const ButtonState& state) const;
    // state.layout with the caption and picture placed for `font`.
    virtual CaptionLayout CalcTextRects(const ButtonState& state, const QFont& font) const;
    // The look of frame.branch over the face the button has filled. Returns
    // the caption state of the last caption drawn, or
    // frame.state.layout.captionState when it draws none.
    virtual CaptionState Paint(const PaintFrame& frame, Surface& surface) const;
};

}  // namespace quorvane
