#pragma once
// The twelve working colours every look paints with, derived from the colour
// scheme. A pure function of a snapshot, so the control decides when the
// system palette and the parent's colours are read.

#include "controls/button/paint/enums.h"
#include "platform/colors.h"

#include <QPalette>

namespace quorvane {

struct WorkingColors {
    ColorValue faceColor = 0;
    ColorValue faceOverColor = 0;
    ColorValue lightColor = 0;
    ColorValue highlightColor = 0;
    ColorValue shadowColor = 0;
    ColorValue darkShadowColor = 0;
    ColorValue textColor = 0;
    ColorValue textOverColor = 0;
    ColorValue selectColor = 0;
    ColorValue selectLightColor = 0;
    ColorValue maskRGB = 0;
    ColorValue brightFaceColor = 0;

    bool operator==(const WorkingColors&) const = default;
};

struct ColorSchemeInputs {
    ColorScheme scheme = ColorScheme::SystemColors;
    ColorValue backColor = 0;
    ColorValue backOver = 0;
    ColorValue foreColor = 0;
    ColorValue foreOver = 0;
    ColorValue maskColor = 0;
    bool softBevel = false;
    ButtonType buttonType = ButtonType::DoubleBevel;
    QPalette system;  // the desktop's colours, read through TranslateColor
    ColorValue parentBack = 0;  // direct colours the parent paints with now
    ColorValue parentText = 0;
};

WorkingColors DeriveWorkingColors(const ColorSchemeInputs& in);

}  // namespace quorvane
