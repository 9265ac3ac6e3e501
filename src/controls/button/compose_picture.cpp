/*
 * Copies a picture onto a surface pixel by pixel, clipped to the requested block, the image and
 * the surface. Each source pixel is first read as a colour, with non-bitmap pictures flattened
 * over the mask colour. A pixel matching the mask colour is dropped when masking is on. Any other
 * pixel is written as the tint, as a grey, as a two-to-one blend with the pixel beneath, or
 * unchanged, in that order of precedence.
 */
#include "controls/button/compose_picture.h"

#include "platform/checked.h"

#include <QImage>

#include <algorithm>

namespace quorvane {

namespace {

// One pixel of the picture as the composition sees it: bitmaps as stored,
// anything else (icons) laid over the mask colour.
ColorValue SourcePixel(QRgb px, bool bitmap, ColorValue mask)
{
    if (bitmap)
        return Rgb(static_cast<uint8_t>(qRed(px)), static_cast<uint8_t>(qGreen(px)), static_cast<uint8_t>(qBlue(px)));
    const int a = qAlpha(px);
    // This is alpha-over with rounding: red 255 at alpha 128 over a mask red of 0 gives (32640 +
    // 127) / 255 = 128.
    auto over = [a](int top, int below) { return static_cast<uint8_t>((top * a + below * (255 - a) + 127) / 255); };
    return Rgb(over(qRed(px), RedOf(mask)), over(qGreen(px), GreenOf(mask)), over(qBlue(px), BlueOf(mask)));
}

ColorValue Grey(ColorValue p)
{
    // The red term is rounded on its own first; both roundings halve to even.
    const double g = RoundHalfEven(RoundHalfEven(RedOf(p) * 0.3) + GreenOf(p) * 0.59 + BlueOf(p) * 0.11);
    const auto v = static_cast<uint8_t>(std::clamp(g, 0.0, 255.0));
    return Rgb(v, v, v);
}

ColorValue Blend(ColorValue p, ColorValue d)
{
    // Two parts picture to one part surface, truncated: 255 over 0 gives 170.
    auto mix = [](int top, int below) { return static_cast<uint8_t>((2 * top + below) / 3); };
    return Rgb(mix(RedOf(p), RedOf(d)), mix(GreenOf(p), GreenOf(d)), mix(BlueOf(p), BlueOf(d)));
}

}  // namespace

void ComposePicture(Surface& surface, int32_t x, int32_t y, int32_t w, int32_t h, const Picture& picture,
                    const ComposeOptions& o)
{
    // A zero size draws nothing, while a negative size means the picture's own size.
    if (w == 0 || h == 0)
        return;
    if (w < 0)
        w = HimetricToPixels(picture.Width());
    if (h < 0)
        h = HimetricToPixels(picture.Height());
    const QImage& image = picture.Image();
    if (image.isNull())
        return;
    const bool bitmap = picture.Type() == PictureType::Bitmap;

    // Only the part inside the block, the picture and the surface.
    const int64_t fromJ = std::max<int64_t>(0, -int64_t{x});
    const int64_t fromI = std::max<int64_t>(0, -int64_t{y});
    const int64_t toJ = std::min<int64_t>({w, image.width(), int64_t{surface.Width()} - x});
    const int64_t toI = std::min<int64_t>({h, image.height(), int64_t{surface.Height()} - y});
    const bool tinted = HasTint(o.tint);
    // The top byte is stripped, so only the colour channels are written.
    const ColorValue tint = o.tint & 0x00FFFFFFu;

    for (int64_t i = fromI; i < toI; ++i) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(static_cast<int>(i)));
        const auto dy = static_cast<int32_t>(y + i);
        for (int64_t j = fromJ; j < toJ; ++j) {
            const ColorValue p = SourcePixel(row[j], bitmap, o.maskColor);
            // The comparison uses the flattened colour, so an icon's fully transparent pixels
            // equal the mask colour and drop out too.
            if (o.useMaskColor && p == o.maskColor)
                continue;
            const auto dx = static_cast<int32_t>(x + j);
            if (tinted) {
                // With darkOnly, only pixels whose channel sum is at most 384 are tinted; lighter
                // ones leave the surface untouched.
                if (o.darkOnly && RedOf(p) + GreenOf(p) + BlueOf(p) > 384)
                    continue;
                surface.SetPixel(dx, dy, tint);
            } else if (o.greyscale) {
                surface.SetPixel(dx, dy, Grey(p));
            } else if (o.blend) {
                // The surface pixel is read before it is overwritten.
                surface.SetPixel(dx, dy, Blend(p, surface.GetPixel(dx, dy)));
            } else {
                surface.SetPixel(dx, dy, p);
            }
        }
    }
}

}  // namespace quorvane
