#pragma once
// What a look paints with: the primitives in the short names the looks are
// written in, a const snapshot of the button, and the steps that belong to
// the button itself (caption, picture, focus, the backdrop copy and the
// few writes some looks make around their caption).

#include "controls/button/paint/button_state.h"
#include "controls/button/paint/paint_frame.h"
#include "controls/button/paint/paint_states.h"
#include "controls/button/paint/primitives.h"

#include <cstdint>

namespace quorvane {

// The steps a look shares with the caption and picture code: a repaint's
// frame draws them, a test logs them.
class LookSteps {
public:
    virtual ~LookSteps() = default;
    virtual void Caption(CaptionState captionState) = 0;
    virtual void Picture(PictureMode mode) = 0;
    virtual bool DisplayAsDefault() = 0;
    // The captured backdrop over the face; nothing before the first capture.
    virtual void CopyBackdrop() = 0;
    // The caption in `colour` at captionRect: no move, no effect, and the
    // remembered caption state stays.
    virtual void PlainCaption(ColorValue colour) = 0;
};

class LookPainter {
public:
    LookPainter(Surface& surface, const ButtonState& state, LookBranch branch, LookSteps& steps)
        : prim_(surface, state), s_(state), branch_(branch), steps_(steps)
    {}

    const ButtonState& State() const { return s_; }
    const WorkingColors& C() const { return s_.colors; }
    LookBranch Branch() const { return branch_; }
    int32_t W() const { return s_.geom.clientWidth; }
    int32_t H() const { return s_.geom.clientHeight; }
    bool Hovering() const { return s_.hovering; }

    void Fill(int32_t x, int32_t y, int32_t w, int32_t h, ColorValue c) { prim_.DrawRect(x, y, w, h, c, false); }
    void Outline(int32_t x, int32_t y, int32_t w, int32_t h, ColorValue c) { prim_.DrawRect(x, y, w, h, c, true); }
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, ColorValue c) { prim_.DrawLine(x1, y1, x2, y2, c); }
    void Pixel(int32_t x, int32_t y, ColorValue c) { prim_.PutPixel(x, y, c); }
    void Bevel(ColorValue c1, ColorValue c2, ColorValue c3, ColorValue c4, int16_t offset)
    {
        prim_.DrawBevel(c1, c2, c3, c4, offset, false);
    }
    void BevelOuter(ColorValue c1, ColorValue c2, int16_t offset) { prim_.DrawBevel(c1, c2, 0, 0, offset, true); }
    void Ellipse(int32_t x, int32_t y, int32_t w, int32_t h, ColorValue pen, ColorValue fill)
    {
        prim_.DrawEllipse(x, y, w, h, pen, fill);
    }
    void Focus() { prim_.DrawFocus(); }

    ColorValue S(ColorValue c, int32_t n) const { return prim_.ShiftColor(c, n, false); }
    ColorValue SB(ColorValue c, int32_t n) const { return prim_.ShiftColor(c, n, true); }
    ColorValue L(ColorValue c, int32_t n) const { return prim_.LightenColor(c, n); }

    void Caption(CaptionState k) { steps_.Caption(k); }
    void CaptionByHover() { steps_.Caption(s_.hovering ? CaptionState::Hover : CaptionState::Normal); }
    void Picture(PictureMode m) { steps_.Picture(m); }
    LookSteps& Steps() { return steps_; }

private:
    ButtonPrimitives prim_;
    const ButtonState& s_;
    LookBranch branch_;
    LookSteps& steps_;
};

}  // namespace quorvane
