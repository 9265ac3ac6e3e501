#include "controls/button/paint/compose_picture.h"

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
    auto mix = [](int top, int below) { return static_cast<uint8_t>((2 * top + below) / 3); };
    return Rgb(mix(RedOf(p), RedOf(d)), mix(GreenOf(p), GreenOf(d)), mix(BlueOf(p), BlueOf(d)));
}

// The part of a w x h block at (x, y) that lies inside the picture and the
// surface: rows [fromI, toI), columns [fromJ, toJ) of the picture.
struct Block {
    int64_t fromI = 0, fromJ = 0, toI = 0, toJ = 0;
    bool IsEmpty() const { return fromI >= toI || fromJ >= toJ; }
};

Block BlockOnSurface(const Surface& surface, int32_t x, int32_t y, int32_t w, int32_t h, const Picture& picture)
{
    if (w == 0 || h == 0 || picture.Image().isNull())
        return Block{};
    if (w < 0)
        w = HimetricToPixels(picture.Width());
    if (h < 0)
        h = HimetricToPixels(picture.Height());
    const QImage& image = picture.Image();
    return Block{std::max<int64_t>(0, -int64_t{y}), std::max<int64_t>(0, -int64_t{x}),
                 std::min<int64_t>({h, image.height(), int64_t{surface.Height()} - y}),
                 std::min<int64_t>({w, image.width(), int64_t{surface.Width()} - x})};
}

// What the options make of each pixel of the block before it meets the
// surface: opaque where a pixel is drawn, clear where it is left out. Under
// blend, the picture's own colour, mixed with the surface when drawn.
QImage ComposeLayer(const Picture& picture, const Block& b, const ComposeOptions& o)
{
    const QImage& image = picture.Image();
    const bool bitmap = picture.Type() == PictureType::Bitmap;
    const bool tinted = HasTint(o.tint);
    const ColorValue tint = o.tint & 0x00FFFFFFu;
    QImage layer(static_cast<int>(b.toJ - b.fromJ), static_cast<int>(b.toI - b.fromI), QImage::Format_ARGB32);
    layer.fill(Qt::transparent);
    for (int64_t i = b.fromI; i < b.toI; ++i) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(static_cast<int>(i)));
        auto* out = reinterpret_cast<QRgb*>(layer.scanLine(static_cast<int>(i - b.fromI)));
        for (int64_t j = b.fromJ; j < b.toJ; ++j) {
            const ColorValue p = SourcePixel(row[j], bitmap, o.maskColor);
            if (o.useMaskColor && p == o.maskColor)
                continue;
            ColorValue shown = p;
            if (tinted) {
                if (o.darkOnly && RedOf(p) + GreenOf(p) + BlueOf(p) > 384)
                    continue;
                shown = tint;
            } else if (o.greyscale) {
                shown = Grey(p);
            }
            out[j - b.fromJ] = qRgb(RedOf(shown), GreenOf(shown), BlueOf(shown));
        }
    }
    return layer;
}

void DrawLayer(Surface& surface, int32_t x, int32_t y, const Block& b, const QImage& layer, const ComposeOptions& o)
{
    const auto x0 = static_cast<int32_t>(x + b.fromJ);
    const auto y0 = static_cast<int32_t>(y + b.fromI);
    if (!o.blend || HasTint(o.tint) || o.greyscale) {
        surface.DrawLayer(x0, y0, layer);
        return;
    }
    for (int i = 0; i < layer.height(); ++i) {
        const auto* row = reinterpret_cast<const QRgb*>(layer.constScanLine(i));
        for (int j = 0; j < layer.width(); ++j) {
            if (qAlpha(row[j]) == 0)
                continue;
            const ColorValue p = Rgb(static_cast<uint8_t>(qRed(row[j])), static_cast<uint8_t>(qGreen(row[j])),
                                     static_cast<uint8_t>(qBlue(row[j])));
            surface.SetPixel(x0 + j, y0 + i, Blend(p, surface.GetPixel(x0 + j, y0 + i)));
        }
    }
}

}  // namespace

void ComposePicture(Surface& surface, int32_t x, int32_t y, int32_t w, int32_t h, const Picture& picture,
                    const ComposeOptions& o)
{
    const Block b = BlockOnSurface(surface, x, y, w, h, picture);
    if (!b.IsEmpty())
        DrawLayer(surface, x, y, b, ComposeLayer(picture, b, o), o);
}

void ComposedPictures::Compose(Surface& surface, int32_t x, int32_t y, int32_t w, int32_t h, const Picture& picture,
                               const ComposeOptions& o)
{
    const Block b = BlockOnSurface(surface, x, y, w, h, picture);
    if (b.IsEmpty())
        return;
    // The pixels' key changes whenever the picture's pixels do.
    Entry key{picture.Image().cacheKey(),
              picture.Type() == PictureType::Bitmap,
              b.fromI,
              b.fromJ,
              b.toI,
              b.toJ,
              o.maskColor,
              o.useMaskColor,
              o.tint,
              o.darkOnly,
              o.greyscale,
              QImage()};
    auto same = [&](const Entry& e) {
        return e.pixelsKey == key.pixelsKey && e.bitmap == key.bitmap && e.fromI == key.fromI && e.fromJ == key.fromJ
            && e.toI == key.toI && e.toJ == key.toJ && e.maskColor == key.maskColor
            && e.useMaskColor == key.useMaskColor && e.tint == key.tint && e.darkOnly == key.darkOnly
            && e.greyscale == key.greyscale;
    };
    auto it = std::find_if(entries_.begin(), entries_.end(), same);
    if (it == entries_.end()) {
        key.layer = ComposeLayer(picture, b, o);
        if (entries_.size() == kCapacity)
            entries_.pop_back();
        entries_.insert(entries_.begin(), std::move(key));
    } else if (it != entries_.begin()) {
        std::rotate(entries_.begin(), it, it + 1);
    }
    DrawLayer(surface, x, y, b, entries_.front().layer, o);
}

}  // namespace quorvane
