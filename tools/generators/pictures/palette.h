#pragma once
// The few colours every picture is drawn from, so the band, the splash, the
// icons and the map read as one family.

#include <QRgb>

namespace quorvane::pictures {

constexpr QRgb kOrange = 0xFFF08A24;  // band, splash, logo globe
constexpr QRgb kOrangeDark = 0xFFB85F12;  // band edge, accents
constexpr QRgb kOrangePale = 0xFFFFE2C2;  // quiet text on orange
constexpr QRgb kGreyDark = 0xFF3A3F45;  // surround, logo tile
constexpr QRgb kGreyMid = 0xFF5B626B;
constexpr QRgb kGreyLight = 0xFFD5D9DE;
constexpr QRgb kWhite = 0xFFFFFFFF;

// The plotter draws a dark blue and a red line and a white dot on the map, so
// land and sea are mid tones that all three stand out from.
constexpr QRgb kSea = 0xFF9FC6E7;
constexpr QRgb kLand = 0xFFA9C98A;
constexpr QRgb kCoast = 0xFF5F8A4C;
constexpr QRgb kGridInk = 0xFF2F4F6F;
constexpr QRgb kMapLabel = 0xFF1F3550;

// The buttons compose their pictures over this colour and treat it as
// transparent, so no drawn pixel of a small picture may have it.
constexpr QRgb kButtonMaskColor = 0xFFC0C0C0;

}  // namespace quorvane::pictures
