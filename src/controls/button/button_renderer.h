#pragma once
// The seam between the button's state and its painting. The button owns the
// state and decides when to lay out and repaint; a ButtonRenderer does the
// laying out and the painting, through the ButtonRenderHost the button hands
// it. Tests plug in a renderer that records the calls.

#include "controls/button/button_state.h"
#include "platform/surface/surface.h"

#include <cstdint>

namespace quorvane {

// What the painting routines may use of the button.
class ButtonRenderHost {
public:
    virtual ~ButtonRenderHost() = default;

    // Read freely; write only lastState, lastCaption, layout, and (restored
    // before returning) the values a look changes around one drawing step.
    virtual ButtonState& State() = 0;
    virtual Surface& DrawingSurface() = 0;
    // The captured parent pixels behind a Transparent button; null until the
    // button was first shown as one.
    virtual const Surface* Backdrop() const = 0;
    // The host's ambient value, read at the moment of the call.
    virtual bool DisplayAsDefault() const = 0;
    // Rederive the working colours from State() (the hover swap of
    // CustomColors sets State().props.backColor around it).
    virtual void SetColors() = 0;
    // The FontBold property writer: lays the caption out again and asks for
    // a repaint, which drawEnabled == false refuses.
    virtual void SetFontBold(bool bold) = 0;
    // Put the surface on screen now rather than at the next paint event.
    virtual void ShowNow() = 0;
};

class ButtonRenderer {
public:
    virtual ~ButtonRenderer() = default;

    // picWidth and picHeight from PictureNormal.
    virtual void CalcPicSize(ButtonRenderHost& button) = 0;
    // The caption rectangles and the picture position.
    virtual void CalcTextRects(ButtonRenderHost& button) = 0;
    // The single painting routine: state 0 up, 2 down; force repaints even
    // when state and caption equal what was last painted.
    virtual void Redraw(ButtonRenderHost& button, uint8_t state, bool force) = 0;
};

}  // namespace quorvane
