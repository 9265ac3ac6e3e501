/*
 * Pixel helpers shared by the pictures: a linear colour blend on one pixel, painting character-row
 * pictures through a colour map, and a transparent ARGB canvas.
 */
#include "generators/pictures/pixels.h"

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace quorvane::pictures {

void BlendPixel(QImage& img, int x, int y, QRgb ink, double amount)
{
    const QRgb old = img.pixel(x, y);
    // The mix is linear and rounded to nearest: old 0, ink 255 and amount 0.5 give lround(127.5) =
    // 128. Alpha stays the old pixel's.
    const auto mix = [amount](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * amount)); };
    img.setPixel(
        x, y,
        qRgba(mix(qRed(old), qRed(ink)), mix(qGreen(old), qGreen(ink)), mix(qBlue(old), qBlue(ink)), qAlpha(old)));
}

void PaintPixelRows(QImage& img, int left, int top, const PixelRows& rows, const std::map<char, QRgb>& colors)
{
    for (size_t r = 0; r < rows.size(); ++r) {
        const int y = top + static_cast<int>(r);
        // Rows may differ in length, and each one paints only as far as its own length.
        const size_t n = std::strlen(rows[r]);
        for (size_t c = 0; c < n; ++c) {
            const char ch = rows[r][c];
            if (ch == '.')
                continue;
            const int x = left + static_cast<int>(c);
            const auto color = colors.find(ch);
            if (color == colors.end())
                throw std::invalid_argument(std::string("no colour for pixel character ") + ch);
            // Only painted characters are checked against the bounds, so '.' padding may run past
            // the image. Pixels set before a throw stay set.
            if (!img.rect().contains(x, y))
                throw std::invalid_argument("pixel rows leave the image");
            img.setPixel(x, y, color->second);
        }
    }
}

QImage ClearImage(int width, int height)
{
    QImage img(width, height, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

}  // namespace quorvane::pictures
