#pragma once
// The logo (an orange globe on a dark rounded tile) and the line globe of the
// menu entries.

#include <QImage>
#include <QPainter>

namespace quorvane::pictures {

inline constexpr int kWindowIconSizes[] = {16, 24, 32, 48, 256};

// Draws the logo filling the square `box` (whole pixels, so lines stay crisp).
void DrawLogo(QPainter& p, const QRect& box);

// The logo alone on a transparent square of `size` pixels.
QImage WindowIcon(int size);

// A globe of white lines, for drawing on the orange band.
void DrawLineGlobe(QPainter& p, const QRect& box, QColor ink);

}  // namespace quorvane::pictures
