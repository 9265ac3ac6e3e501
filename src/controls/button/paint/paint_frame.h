#pragma once
// What one repaint hands a look: the snapshot, the branch and the caption
// step's layout. The button fills it in; the looks only read it.

#include "controls/button/paint/button_state.h"
#include "controls/button/paint/compose_picture.h"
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

}  // namespace quorvane
