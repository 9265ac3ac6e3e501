#pragma once
// Everything a look is painted from, as plain data. The button keeps one
// ButtonState and is its only writer; layout and painting routines read it.

#include "controls/button/paint/color_scheme.h"
#include "controls/button/paint/enums.h"
#include "controls/button/paint/paint_states.h"
#include "platform/bag/font_object.h"
#include "platform/bag/picture.h"
#include "platform/colors.h"
#include "platform/surface/rect.h"

#include <QString>

#include <cstdint>

namespace quorvane {

// The persisted properties, as stored. A new instance starts from zero
// values; creation and loading fill them in.
struct ButtonProperties {
    ButtonType buttonType{};
    QString caption;
    bool enabled = false;
    FontRef font;  // the surface font, shared with the bag it came from
    ColorScheme colorScheme{};
    bool showFocusRect = false;
    ColorValue backColor = 0;
    ColorValue backOver = 0;
    ColorValue foreColor = 0;
    ColorValue foreOver = 0;
    ColorValue maskColor = 0;
    int16_t mousePointer = 0;  // pointer shape number
    PictureRef mouseIcon;  // custom pointer; null or empty: none
    PictureRef pictureNormal;  // null: no picture
    PictureRef pictureOver;
    bool useMaskColor = false;
    bool softBevel = false;
    PicturePosition picturePosition{};
    bool useGreyscale = false;
    SpecialEffect specialEffect{};
    bool handPointer = false;
    bool checkBoxBehaviour = false;
    bool value = false;
};

struct ButtonGeometry {
    int32_t clientWidth = 0;
    int32_t clientHeight = 0;
    Rect innerRect;  // client area shrunk by the style's margin
};

struct PictureSize {
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const PictureSize&, const PictureSize&) = default;
};

// Written by caption and picture layout.
struct CaptionLayout {
    Rect captionCalcRect;
    Rect captionRect;
    int32_t captionWidth = 0;
    int32_t captionHeight = 0;
    CaptionState captionState{};  // state of the last caption drawn
    int32_t picWidth = 0;
    int32_t picHeight = 0;
    int32_t picX = 0;
    int32_t picY = 0;

    friend bool operator==(const CaptionLayout&, const CaptionLayout&) = default;
};

struct ButtonState {
    ButtonProperties props;
    WorkingColors colors;
    ButtonGeometry geom;
    CaptionLayout layout;

    // Paint memory: what the last repaint showed.
    LookState lastState = LookState::Up;
    QString lastCaption;

    // Interaction.
    bool drawEnabled = false;
    bool hovering = false;
    bool hasFocus = false;
    uint8_t lastMouseButton = 0;
    uint8_t lastKeyCode = 0;
};

}  // namespace quorvane
