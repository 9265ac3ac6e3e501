#pragma once
// The seam between the button and its looks. The button keeps every write:
// the paint memory, the caption layout, the hover colour swap and the few
// changes a look needs in the middle of a paint. A ButtonRenderer measures
// and draws from a const snapshot, on the surface it is handed, so each
// look can be tested on an offscreen surface with no widget.

#include "controls/button/button_state.h"
#include "controls/button/compose_picture.h"
#include "platform/surface/surface.h"

#include <QFont>

#include <cstdint>

namespace quorvane {

// Which look a repaint shows; the button chooses it before the look runs.
enum class LookBranch : uint8_t { Up, Down, Disabled };

// Everything one repaint hands the look.
struct PaintFrame {
    // The state after the paint memory is written; while hovering under
    // CustomColors, with the hover colours; for the pressed RoundedBevel,
    // with brightFaceColor at its pressed face.
    const ButtonState& state;
    LookBranch branch;
    // The host's DisplayAsDefault, read once for this repaint.
    bool displayAsDefault;
    // Transparent: the captured parent pixels; null before the first capture.
    const Surface* backdrop;
    // The caption step's layout and font. They differ from state.layout and
    // the surface's font only for a ShadedPanel default button, whose
    // caption is laid out bold; every other step uses state.layout.
    const CaptionLayout& captionLayout;
    const QFont& captionFont;
    // The button's kept picture compositions; null composes afresh.
    ComposedPictures* pictures = nullptr;
};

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
    virtual int32_t Paint(const PaintFrame& frame, Surface& surface) const;
};

}  // namespace quorvane
