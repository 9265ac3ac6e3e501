/*
 * Fixes the palette that the look tests paint under. It also gives, as ColorValue constants, the
 * working colours SystemColors should derive from that palette. TestPalette puts the base colours
 * into a QPalette, and TestColors gives the expected WorkingColors to compare against. Px, Hex and
 * RowName help name pixel checks and gtest parameter rows.
 */
#pragma once
// The fixed desktop palette the look tests paint under, and its working
// colours under SystemColors worked out by hand.

#include "controls/button/paint/color_scheme.h"
#include "tests/support/scopes.h"

#include <QPalette>
#include <QString>

#include <cctype>
#include <cstdio>
#include <string>

namespace quorvane::looktest {

using quorvane::test::PaletteScope;

constexpr ColorValue kSelect = 0x804020;  // 13
constexpr ColorValue kFace = 0xA0B4C8;  // 15
constexpr ColorValue kShadow = 0x607080;  // 16
constexpr ColorValue kText = 0x302010;  // 18
constexpr ColorValue kHighlight = 0xE8F0F8;  // 20
constexpr ColorValue kDarkShadow = 0x181008;  // 21
constexpr ColorValue kLight = 0xD0D8E0;  // 22
constexpr ColorValue kSelectLight = 0xD7C3B9;  // L(select, 176)
constexpr ColorValue kBrightFace = 0xD0E4F8;  // S(face, 48)
constexpr ColorValue kBrightFaceRounded = 0xC8E4F8;  // SB(face, 48): blue 160 + 160 * 48 / 192

// ColorValue keeps red in the low byte and blue in the third. So Q(kFace), for 0xA0B4C8, gives
// QColor(200, 180, 160).
inline QColor Q(ColorValue c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

inline QPalette TestPalette()
{
    QPalette p;
    p.setColor(QPalette::Highlight, Q(kSelect));
    p.setColor(QPalette::Button, Q(kFace));
    p.setColor(QPalette::Dark, Q(kShadow));
    p.setColor(QPalette::ButtonText, Q(kText));
    p.setColor(QPalette::Light, Q(kHighlight));
    p.setColor(QPalette::Shadow, Q(kDarkShadow));
    p.setColor(QPalette::Midlight, Q(kLight));
    return p;
}

// Face and text colours are the same with and without the mouse over the button. Only
// brightFaceColor depends on the button type.
inline WorkingColors TestColors(ButtonType type)
{
    WorkingColors c;
    c.faceColor = c.faceOverColor = kFace;
    c.textColor = c.textOverColor = kText;
    c.shadowColor = kShadow;
    c.lightColor = kLight;
    c.highlightColor = kHighlight;
    c.darkShadowColor = kDarkShadow;
    c.selectColor = kSelect;
    c.selectLightColor = kSelectLight;
    c.maskRGB = 0xC0C0C0;
    c.brightFaceColor = type == ButtonType::RoundedGradient ? kBrightFaceRounded : kBrightFace;
    return c;
}

// A named pixel and the colour it must have.
struct Px {
    const char* name;
    int x, y;
    ColorValue colour;
};

inline std::string Hex(ColorValue c)
{
    char buf[16];
    // Prints six upper-case hex digits, so 0x804020 shows as "0x804020" and a small value is
    // zero-padded.
    std::snprintf(buf, sizeof buf, "0x%06X", c);
    return buf;
}

// A gtest parameter name from a readable row name.
inline std::string RowName(const char* name)
{
    // Any byte that is not a letter or digit becomes '_', so "top-left edge" becomes
    // "top_left_edge".
    std::string out;
    for (const char* p = name; *p; ++p)
        out += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return out;
}

}  // namespace quorvane::looktest
