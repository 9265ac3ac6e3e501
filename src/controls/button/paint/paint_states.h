#pragma once
// The states a repaint is asked for and the states a look draws its caption
// and picture in. Scoped, so a bare number does not pass for one; a value
// outside a list can still arrive through a cast, and each consumer says
// what it does with one.

#include <cstdint>

namespace quorvane {

// What a repaint shows, and what the paint memory keeps.
enum class LookState : uint8_t {
    Up = 0,
    Down = 2,
};

// Caption states a look asks for.
enum class CaptionState : int32_t {
    Normal = 0,  // textColor
    Hover = 1,  // textOverColor
    Pressed = 2,  // one pixel right and down
    Embossed = 3,  // disabled: highlight copy below-right, shadow text on top
    Flat = 4,  // disabled: shadowColor only
    Gradient = 5,  // disabled: a grey from brightFaceColor
    EmbossedFace = 6,  // disabled: highlight copy, face-coloured text on top
    Shaded = 7,  // pressed: dark copy below-right, highlight text on top
};

enum class PictureMode : uint8_t {
    Up = 0,
    Down = 1,
    Disabled = 2,
};

}  // namespace quorvane
