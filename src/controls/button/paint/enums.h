#pragma once
// The button's enumerations. Values are stored as 32-bit integers and any
// value may arrive from a property bag, so a variable of these types can hold
// a value outside the list; each consumer says what such a value does.

#include <cstdint>
#include <string_view>

namespace quorvane {

enum class ButtonType : int32_t {
    OutlinedBevel = 1,
    DoubleBevel = 2,
    RoundedGradient = 3,
    RoundedBevel = 4,
    EtchedOutline = 5,
    ThinBevel = 6,
    FlatRaised = 7,
    HotRaised = 8,
    HotHighlight = 9,
    PlainFace = 10,
    Transparent = 11,
    HotBevel = 12,
    Oval = 13,
    ShadedPanel = 14,
};

// Any value outside the list derives colours as SystemColors.
enum class ColorScheme : int32_t {
    SystemColors = 1,
    CustomColors = 2,
    ClassicPalette = 3,
    ContainerColors = 4,
};

enum class PicturePosition : int32_t {
    PictureLeft = 0,
    PictureRight = 1,
    PictureTop = 2,
    PictureBottom = 3,
    PictureBehind = 4,
};

enum class SpecialEffect : int32_t {
    NoEffect = 0,
    Embossed = 1,
    Engraved = 2,
    Shadowed = 3,
};

// Names as the enumerations define them; empty for a value outside the list.
std::string_view ButtonTypeName(ButtonType v);
std::string_view ColorSchemeName(ColorScheme v);
std::string_view PicturePositionName(PicturePosition v);
std::string_view SpecialEffectName(SpecialEffect v);

constexpr int32_t ToInt(ButtonType v)
{
    return static_cast<int32_t>(v);
}
constexpr int32_t ToInt(ColorScheme v)
{
    return static_cast<int32_t>(v);
}
constexpr int32_t ToInt(PicturePosition v)
{
    return static_cast<int32_t>(v);
}
constexpr int32_t ToInt(SpecialEffect v)
{
    return static_cast<int32_t>(v);
}

// Mouse pointer shape numbers with a meaning of their own; the others pass
// through to the surface.
constexpr int16_t kPointerDefault = 0;
constexpr int16_t kPointerArrow = 1;
constexpr int16_t kPointerCustom = 99;

}  // namespace quorvane
