#pragma once
// The main window's background: the orange band with the logo, the name and
// the four menu entries, and the white panel the pages sit on.

#include "generators/pictures/fonts.h"

#include <QImage>
#include <QRect>

#include <array>

namespace quorvane::pictures {

constexpr int kBackgroundWidth = 780;
constexpr int kBackgroundHeight = 590;
constexpr int kBandHeight = 80;
constexpr QRect kPanel{QPoint(12, 91), QPoint(767, 560)};

struct MenuEntry {
    const char* caption;
    QRect hotArea;  // where the window's click areas lie over it
};

// Left to right; the window's hot areas are fixed, so the entries follow them.
inline constexpr std::array<MenuEntry, 4> kMenuEntries{{
    {"GPS Tracking System", QRect(QPoint(368, 16), QPoint(488, 72))},
    {"IP Configuration", QRect(QPoint(496, 16), QPoint(600, 72))},
    {"Trace Address", QRect(QPoint(600, 16), QPoint(688, 72))},
    {"Ping Address", QRect(QPoint(696, 16), QPoint(776, 72))},
}};

// The separators between the entries, one pixel wide.
inline constexpr std::array<int, 3> kMenuBarColumns{492, 600, 692};

QImage DrawBackground(const Typefaces& type);

}  // namespace quorvane::pictures
