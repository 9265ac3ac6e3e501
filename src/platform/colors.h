#pragma once
// Colour values as the controls store them: 0x00BBGGRR for a direct colour,
// 0x80000000 | index for a colour of the desktop's system table.

#include <cstdint>

class QColor;
class QPalette;

namespace quorvane {

using ColorValue = uint32_t;

constexpr ColorValue kSystemColorFlag = 0x80000000u;

// The system colour indices the controls use.
enum SystemColorIndex : uint32_t {
    kColorHighlight = 13,
    kColorButtonFace = 15,
    kColorButtonShadow = 16,
    kColorButtonText = 18,
    kColorButtonHighlight = 20,
    kColor3DDarkShadow = 21,
    kColor3DLight = 22,
};

constexpr ColorValue Rgb(uint8_t r, uint8_t g, uint8_t b)
{
    return ColorValue{r} | (ColorValue{g} << 8) | (ColorValue{b} << 16);
}
constexpr uint8_t RedOf(ColorValue c)
{
    return c & 0xFF;
}
constexpr uint8_t GreenOf(ColorValue c)
{
    return (c >> 8) & 0xFF;
}
constexpr uint8_t BlueOf(ColorValue c)
{
    return (c >> 16) & 0xFF;
}
constexpr bool IsSystemColor(ColorValue c)
{
    return (c & 0xFF000000u) == kSystemColorFlag;
}
constexpr ColorValue SystemColor(uint32_t index)
{
    return kSystemColorFlag | index;
}

ColorValue FromQColor(const QColor& c);
QColor ToQColor(ColorValue direct);

// The current direct colour of system colour `index` in `palette`;
// false when the index names no colour.
bool SystemColorFromPalette(const QPalette& palette, uint32_t index, ColorValue* out);

// A direct colour stays as it is; a system colour becomes its current value
// from the application's palette. Anything else yields 0 (black), silently.
ColorValue TranslateColor(ColorValue value);
ColorValue TranslateColor(ColorValue value, const QPalette& palette);

}  // namespace quorvane
