/*
 * Paints into a 32-bit RGB image with integer pixel operations. Colours become opaque pixels
 * through ToPixel, and fills are clipped to the surface bounds and then written row by row through
 * Fill32. Each Surface owns its own TextLayoutCache, which copies do not share.
 */
#include "platform/surface/surface.h"

#include "platform/surface/fonts.h"
#include "platform/surface/image_96dpi.h"
#include "platform/surface/text_layout_cache.h"

#include <algorithm>
#include <utility>

namespace quorvane {

namespace {

// Spans the width of a window are the bulk of every repaint. A plain fill
// loop stays scalar at -O2, but a fixed block of eight stores becomes vector
// stores, with no call per span as a library copy would cost.
void Fill32(uint32_t* p, int64_t n, uint32_t value)
{
    // Blocks of eight come first, then up to seven single stores: n of 19 gives two blocks and
    // three single stores.
    for (; n >= 8; n -= 8, p += 8) {
        for (int k = 0; k < 8; ++k)
            p[k] = value;
    }
    for (; n > 0; --n)
        *p++ = value;
}

QImage NewImage(int width, int height)
{
    // A zero or negative side gives a null QImage.
    if (width <= 0 || height <= 0)
        return QImage();
    return Image96Dpi(width, height);
}

}  // namespace

Surface::Surface() : font_(ForSurface(QFont())), textCache_(std::make_unique<TextLayoutCache>())
{}

Surface::Surface(int width, int height, ColorValue fill) : Surface()
{
    backColor_ = fill;
    image_ = NewImage(width, height);
    Clear();
}

Surface::~Surface() = default;

// Every member is copied except the text cache: the copy gets a new, empty one.
Surface::Surface(const Surface& o)
    : image_(o.image_), textColor_(o.textColor_), backColor_(o.backColor_), penColor_(o.penColor_),
      brushColor_(o.brushColor_), penWidth_(o.penWidth_), curX_(o.curX_), curY_(o.curY_), font_(o.font_),
      textCache_(std::make_unique<TextLayoutCache>())
{}

Surface& Surface::operator=(const Surface& o)
{
    if (this != &o) {
        // Copying first and then moving makes assignment follow the same fresh-cache rule as the
        // copy constructor.
        Surface copy(o);
        *this = std::move(copy);
    }
    return *this;
}

Surface::Surface(Surface&&) noexcept = default;
Surface& Surface::operator=(Surface&&) noexcept = default;

void Surface::Resize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    // Negative sizes count as 0; if the size is unchanged, the image is left untouched.
    if (width == Width() && height == Height())
        return;
    // The old image is kept so its pixels can be copied back at the top-left after the new image
    // is cleared to the back colour.
    QImage old = std::move(image_);
    image_ = NewImage(width, height);
    Clear();
    CopyFrom(0, 0, old.width(), old.height(), old, 0, 0);
}

void Surface::SetFont(const QFont& font)
{
    font_ = ForSurface(font);
}

uint32_t Surface::ToPixel(ColorValue c) const
{
    const ColorValue direct = IsSystemColor(c) ? TranslateColor(c) : c;
    // System colours are translated first, and alpha is forced opaque: red 255, green 0, blue 0
    // gives 0xFFFF0000.
    return 0xFF000000u | (uint32_t{RedOf(direct)} << 16) | (uint32_t{GreenOf(direct)} << 8) | BlueOf(direct);
}

Surface::PixelRows Surface::Rows()
{
    // The row stride is in pixels, taken from the image's bytes per line.
    return PixelRows{reinterpret_cast<uint32_t*>(image_.bits()), image_.bytesPerLine() / 4, Width(), Height()};
}

void Surface::FillSpan(const PixelRows& rows, int32_t y, int64_t x0, int64_t x1, uint32_t pixel)
{
    // Spans are clipped to the rows' height and width, so callers may pass spans partly or wholly
    // outside the surface.
    if (y < 0 || y >= rows.height)
        return;
    x0 = std::max<int64_t>(x0, 0);
    x1 = std::min<int64_t>(x1, rows.width);
    if (x0 >= x1)
        return;
    Fill32(rows.Row(y) + x0, x1 - x0, pixel);
}

void Surface::Clear()
{
    if (!IsEmpty())
        image_.fill(ToPixel(backColor_));
}

void Surface::FillRect(const Rect& r, ColorValue c)
{
    const Rect clip = r.Intersect(Bounds());
    if (clip.IsEmpty())
        return;
    const uint32_t pixel = ToPixel(c);
    const PixelRows rows = Rows();
    for (int32_t y = clip.top; y < clip.bottom; ++y)
        Fill32(rows.Row(y) + clip.left, int64_t{clip.right} - clip.left, pixel);
}

void Surface::FrameRect(const Rect& r, ColorValue c, int width)
{
    if (r.IsEmpty() || width < 1)
        return;
    // If the borders would meet in the middle, the whole rectangle is filled: a 10 by 10 frame of
    // width 5 is a filled square.
    if (r.Width() <= 2 * int64_t{width} || r.Height() <= 2 * int64_t{width}) {
        FillRect(r, c);
        return;
    }
    // Top and bottom take the full width, while left and right cover only the rows between them,
    // so no pixel is painted twice.
    FillRect(Rect{r.left, r.top, r.right, r.top + width}, c);  // top
    FillRect(Rect{r.left, r.bottom - width, r.right, r.bottom}, c);  // bottom
    FillRect(Rect{r.left, r.top + width, r.left + width, r.bottom - width}, c);  // left
    FillRect(Rect{r.right - width, r.top + width, r.right, r.bottom - width}, c);  // right
}

void Surface::DrawBox(const Rect& r, ColorValue c, bool filled)
{
    if (filled)
        FillRect(r, c);
    else
        FrameRect(r, c, penWidth_);
}

ColorValue Surface::GetPixel(int32_t x, int32_t y) const
{
    if (!Bounds().Contains(x, y))
        return kNoPixel;
    const uint32_t p = reinterpret_cast<const uint32_t*>(image_.constScanLine(y))[x];
    // The alpha byte is dropped.
    return Rgb((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

void Surface::SetPixel(int32_t x, int32_t y, ColorValue c)
{
    if (Bounds().Contains(x, y))
        reinterpret_cast<uint32_t*>(image_.scanLine(y))[x] = ToPixel(c);
}

}  // namespace quorvane
