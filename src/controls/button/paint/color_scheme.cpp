/*
 * Turns a ColorSchemeInputs snapshot into the twelve WorkingColors with a switch on the scheme.
 * CustomColors translates the control's own colours and ClassicPalette uses fixed direct colours.
 * ContainerColors takes the parent's colours as given, and any other value reads the system
 * palette. The two schemes that start from a face colour get their four edge colours from
 * ShiftFromFace. After the switch every branch gets its mask and bright face the same way, so the
 * branch affects the bright face only through faceColor.
 */
#include "controls/button/paint/color_scheme.h"

#include "controls/button/paint/color_math.h"

namespace quorvane {

namespace {

// The edge colours of the two schemes that derive them from the face.
void ShiftFromFace(WorkingColors& w, bool soft)
{
    // A negative amount darkens and a positive one lightens, clamping in that direction. With
    // soft, each amount is halved toward zero first, so -64 becomes -32 and 47 becomes 23.
    w.shadowColor = ShiftColor(w.faceColor, -64, false, soft);
    w.lightColor = ShiftColor(w.faceColor, 31, false, soft);
    w.highlightColor = ShiftColor(w.faceColor, 47, false, soft);
    w.darkShadowColor = ShiftColor(w.faceColor, -192, false, soft);
}

}  // namespace

WorkingColors DeriveWorkingColors(const ColorSchemeInputs& in)
{
    WorkingColors w;
    // Reads a system colour index through in.system, the palette captured in the snapshot.
    auto sys = [&](uint32_t index) { return TranslateColor(SystemColor(index), in.system); };
    auto translate = [&](ColorValue v) { return TranslateColor(v, in.system); };

    switch (in.scheme) {
    case ColorScheme::CustomColors:
        w.faceColor = translate(in.backColor);
        w.faceOverColor = translate(in.backOver);
        w.textColor = translate(in.foreColor);
        w.textOverColor = translate(in.foreOver);
        ShiftFromFace(w, in.softBevel);
        // The select colour is a deeper darkening of the face than the shadow. selectLightColor is
        // the face itself, unshifted.
        w.selectColor = ShiftColor(w.faceColor, -128, false, in.softBevel);
        w.selectLightColor = w.faceColor;
        break;
    case ColorScheme::ClassicPalette:
        w.faceColor = 0xC0C0C0;
        w.faceOverColor = 0xC0C0C0;
        w.textColor = 0x000000;
        w.textOverColor = 0x000000;
        w.shadowColor = 0x808080;
        w.lightColor = 0xDFDFDF;
        w.highlightColor = 0xFFFFFF;
        w.darkShadowColor = 0x000000;
        w.selectColor = 0x800000;
        w.selectLightColor = 0xD1ADAD;
        break;
    case ColorScheme::ContainerColors:
        // The parent's colours are used without TranslateColor, since the inputs already hold them
        // as direct colours.
        w.faceColor = in.parentBack;
        w.faceOverColor = in.parentBack;
        w.textColor = in.parentText;
        w.textOverColor = in.parentText;
        ShiftFromFace(w, in.softBevel);
        w.selectColor = sys(kColorHighlight);
        // 176 on the scale where 0 keeps the highlight colour and 255 gives white.
        w.selectLightColor = LightenColor(w.selectColor, 176);
        break;
    default:  // SystemColors and every value outside the list
        w.faceColor = sys(kColorButtonFace);
        w.faceOverColor = sys(kColorButtonFace);
        w.textColor = sys(kColorButtonText);
        w.textOverColor = sys(kColorButtonText);
        w.shadowColor = sys(kColorButtonShadow);
        w.lightColor = sys(kColor3DLight);
        w.highlightColor = sys(kColorButtonHighlight);
        w.darkShadowColor = sys(kColor3DDarkShadow);
        w.selectColor = sys(kColorHighlight);
        w.selectLightColor = LightenColor(w.selectColor, 176);
        break;
    }

    // The mask comes from the inputs under every scheme, ClassicPalette included.
    w.maskRGB = translate(in.maskColor);
    // The face is lightened by 48, or by 24 with softBevel. Under RoundedGradient the blue rule
    // applies: red and green gain 48, but blue gains blue * 48 / 192. So a blue of 192 gains 48
    // and a blue of 0 stays 0.
    w.brightFaceColor = ShiftColor(w.faceColor, 48, in.buttonType == ButtonType::RoundedGradient, in.softBevel);
    return w;
}

}  // namespace quorvane
