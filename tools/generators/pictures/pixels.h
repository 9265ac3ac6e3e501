#pragma once
// Pixel-level helpers: blending one pixel, and pictures drawn as rows of
// characters, one character a pixel, for the small pictures that must be
// exact at 1x.

#include <QImage>
#include <QRgb>

#include <map>
#include <vector>

namespace quorvane::pictures {

// Mixes `ink` into the pixel at (x, y) with weight `amount` (0..1).
void BlendPixel(QImage& img, int x, int y, QRgb ink, double amount);

using PixelRows = std::vector<const char*>;

// '.' leaves a pixel as it is; every other character must be in `colors`.
// Throws std::invalid_argument on an unknown character or rows that leave
// the image.
void PaintPixelRows(QImage& img, int left, int top, const PixelRows& rows, const std::map<char, QRgb>& colors);

// A transparent ARGB image of the given size.
QImage ClearImage(int width, int height);

}  // namespace quorvane::pictures
