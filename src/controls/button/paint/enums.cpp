/*
 * Maps each button enumeration value to its name by indexing a fixed table from the enumeration's
 * first value. NameAt does the bounds check for all four, so any stored integer outside a list
 * gives an empty view.
 */
#include "controls/button/paint/enums.h"

#include <array>

namespace quorvane {

namespace {

template <size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, int32_t first, int32_t v)
{
    // v is compared with first before subtracting. For example, ButtonType 15 gives index 14,
    // which equals N and is rejected.
    if (v < first || v - first >= static_cast<int32_t>(N))
        return {};
    return names[static_cast<size_t>(v - first)];
}

}  // namespace

std::string_view ButtonTypeName(ButtonType v)
{
    static constexpr std::array<std::string_view, 14> names = {
        "OutlinedBevel", "DoubleBevel", "RoundedGradient", "RoundedBevel", "EtchedOutline", "ThinBevel",
        "FlatRaised",    "HotRaised",   "HotHighlight",    "PlainFace",    "Transparent",   "HotBevel",
        "Oval",          "ShadedPanel"};
    // ButtonType starts at 1, so OutlinedBevel is index 0 and ShadedPanel index 13; a stored 0
    // gives empty.
    return NameAt(names, 1, ToInt(v));
}

std::string_view ColorSchemeName(ColorScheme v)
{
    static constexpr std::array<std::string_view, 4> names = {"SystemColors", "CustomColors", "ClassicPalette",
                                                              "ContainerColors"};
    return NameAt(names, 1, ToInt(v));
}

std::string_view PicturePositionName(PicturePosition v)
{
    static constexpr std::array<std::string_view, 5> names = {"PictureLeft", "PictureRight", "PictureTop",
                                                              "PictureBottom", "PictureBehind"};
    // PicturePosition and SpecialEffect start at 0, so their tables index directly.
    return NameAt(names, 0, ToInt(v));
}

std::string_view SpecialEffectName(SpecialEffect v)
{
    static constexpr std::array<std::string_view, 4> names = {"NoEffect", "Embossed", "Engraved", "Shadowed"};
    return NameAt(names, 0, ToInt(v));
}

}  // namespace quorvane
