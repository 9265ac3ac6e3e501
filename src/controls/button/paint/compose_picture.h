#pragma once
// A picture composed onto a surface pixel by pixel: mask-colour
// transparency, single-colour silhouettes, greyscale and a faded blend.

#include "platform/bag/picture.h"
#include "platform/colors.h"
#include "platform/surface/surface.h"

#include <QImage>

#include <cstdint>
#include <vector>

namespace quorvane {

// "No tint". A tint is a direct colour; a value with the top bit set (this
// one, or any other that would be negative as a signed 32-bit number) means
// none, so the unsigned colour type holds it.
inline constexpr ColorValue kNoTint = 0xFFFFFFFFu;
constexpr bool HasTint(ColorValue tint)
{
    return (tint & 0x80000000u) == 0;
}

struct ComposeOptions {
    // Background of icons (their transparent parts), and the colour left out
    // when useMaskColor is set.
    ColorValue maskColor = 0;
    bool useMaskColor = false;
    // Every shown pixel in this colour: a silhouette.
    ColorValue tint = kNoTint;
    // With a tint: only pixels whose red + green + blue is at most 384.
    bool darkOnly = false;
    bool greyscale = false;
    // Two thirds picture, one third what lies below.
    bool blend = false;
};

// The w x h block of `picture` from its top-left corner, unscaled, at (x, y).
// A w or h of 0 draws nothing; a negative one stands for the picture's own
// size. Bitmaps give their colours as they are; icons (and every other
// kind) are laid over maskColor first, their alpha blended. Where the block
// reaches past the picture's pixels, or past the surface, nothing changes.
void ComposePicture(Surface& surface, int32_t x, int32_t y, int32_t w, int32_t h, const Picture& picture,
                    const ComposeOptions& options);

// Compositions kept between repaints: a button draws the same picture with
// the same options on every repaint, and the per-pixel work (mask, alpha,
// greyscale) needs doing once. Kept by the picture's pixels, its kind, the
// part of the block that lands on the surface and every option but blend,
// which is mixed with what lies below at each draw.
class ComposedPictures {
public:
    // Exactly what ComposePicture draws.
    void Compose(Surface& surface, int32_t x, int32_t y, int32_t w, int32_t h, const Picture& picture,
                 const ComposeOptions& options);

private:
    struct Entry {
        int64_t pixelsKey;
        bool bitmap;
        int64_t fromI, fromJ, toI, toJ;
        ColorValue maskColor;
        bool useMaskColor;
        ColorValue tint;
        bool darkOnly;
        bool greyscale;
        QImage layer;
    };
    static constexpr size_t kCapacity = 8;
    std::vector<Entry> entries_;  // most recently used first
};

}  // namespace quorvane
