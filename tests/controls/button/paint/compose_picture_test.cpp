/*
 * Checks ComposePicture, which writes a picture into a block of a Surface, and ComposedPictures,
 * which keeps compositions for reuse. Pixel-level tables cover each option (mask colour, tint,
 * dark-only tint, greyscale and blend) and both picture kinds. Block tests cover cutting to the
 * picture and to the surface, bad sizes and far-off positions, and the last test requires a kept
 * composition to match a fresh ComposePicture pixel for pixel. Pictures take ARGB QRgb values
 * while surfaces hold colour values with red in the low byte, so 0xFF336699 lands as 0x996633.
 */
#include "controls/button/paint/compose_picture.h"

#include "caption_fixture.h"
#include "tests/support/pixel_helpers.h"

#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::caption_test;
using namespace quorvane::pixels;

namespace {

// The face drawn under each picture differs from the mask colour, so a left-out mask pixel shows
// as the face and not as the mask.
constexpr ColorValue kFace = 0x808080;
constexpr ColorValue kMask = 0xC0C0C0;

// A 1 x 1 picture of one ARGB colour.
PictureRef Dot(QRgb argb, PictureType type = PictureType::Bitmap)
{
    return SolidPicture(1, 1, argb, type);
}

// Composes p into the centre of a 3 x 3 surface of one colour and returns that centre; the border
// pixels catch any write outside the one-pixel block.
ColorValue ComposedOnto(ColorValue below, const Picture& p, const ComposeOptions& o)
{
    Surface s(3, 3, below);
    ComposePicture(s, 1, 1, 1, 1, p, o);
    // At most one rather than exactly one, since a composed colour may equal the colour below it.
    EXPECT_LE(PixelsNot(s, below).size(), 1u) << "only the one pixel";
    return s.GetPixel(1, 1);
}

}  // namespace

// One picture pixel composed onto one surface pixel, each mode by its rule.
TEST(ComposePicture, OnePixelPerModeAndKind)
{
    ComposeOptions masked;
    masked.maskColor = kMask;
    masked.useMaskColor = true;
    ComposeOptions unmasked = masked;
    unmasked.useMaskColor = false;
    // Each option set starts from masked and changes only what its lambda sets, so each differs
    // from the masked baseline in just those fields.
    auto with = [&](auto change) {
        ComposeOptions o = masked;
        change(o);
        return o;
    };
    const ComposeOptions tinted = with([](auto& o) { o.tint = 0x112233; });
    const ComposeOptions black = with([](auto& o) { o.tint = 0; });
    const ComposeOptions darkTint = with([](auto& o) {
        o.tint = 0x112233;
        o.darkOnly = true;
    });
    const ComposeOptions grey = with([](auto& o) { o.greyscale = true; });
    const ComposeOptions blend = with([](auto& o) { o.blend = true; });
    const ComposeOptions tintWins = with([](auto& o) {
        o.tint = 0x112233;
        o.greyscale = true;
        o.blend = true;
    });
    const ComposeOptions systemTint = with([](auto& o) { o.tint = 0x8000000F; });

    // clang-format off
    struct Row {
        const char* name;
        QRgb picture;
        PictureType type;
        ColorValue below;
        ComposeOptions options;
        ColorValue expected;
    } rows[] = {
        {"colour copy", 0xFF336699, PictureType::Bitmap, kFace, masked, 0x996633},
        {"mask colour left out", 0xFFC0C0C0, PictureType::Bitmap, kFace, masked, kFace},
        {"mask colour drawn without UseMaskColor", 0xFFC0C0C0, PictureType::Bitmap, kFace, unmasked, kMask},
        {"tint", 0xFF336699, PictureType::Bitmap, kFace, tinted, 0x112233},
        {"tint 0 is black", 0xFF336699, PictureType::Bitmap, kFace, black, 0x000000},
        {"tint leaves the mask out", 0xFFC0C0C0, PictureType::Bitmap, kFace, tinted, kFace},
        {"dark only: 0x80 * 3 = 384 is dark", 0xFF808080, PictureType::Bitmap, kFace, darkTint, 0x112233},
        {"dark only: 385 is bright", 0xFF818080, PictureType::Bitmap, kFace, darkTint, kFace},
        {"tint before greyscale and blend", 0xFF336699, PictureType::Bitmap, kFace, tintWins, 0x112233},
        {"a negative tint is none", 0xFF336699, PictureType::Bitmap, kFace, systemTint, 0x996633},
        // round(round(255 * 0.3) + 0 + 0) = round(76.5) = 76.
        {"greyscale red", 0xFFFF0000, PictureType::Bitmap, kFace, grey, 0x4C4C4C},
        // round(76 + 150.45 + 28.05) = round(254.5) = 254.
        {"greyscale white", 0xFFFFFFFF, PictureType::Bitmap, kFace, grey, 0xFEFEFE},
        // round(round(3) + 11.8 + 3.3) = 18; (red 10, green 20, blue 30).
        {"greyscale mixed", 0xFF0A141E, PictureType::Bitmap, kFace, grey, 0x121212},
        // (2 * 0 + 255) / 3 = 85; (2 * 255 + 0) / 3 = 170.
        {"blend black over white", 0xFF000000, PictureType::Bitmap, 0xFFFFFF, blend, 0x555555},
        {"blend white over black", 0xFFFFFFFF, PictureType::Bitmap, 0x000000, blend, 0xAAAAAA},
        // red (2 * 0x33 + 0x80) / 3 = 76, green (2 * 0x66 + 0x80) / 3 = 110, blue (2 * 0x99 + 0x80) / 3 = 144.
        {"blend colour", 0xFF336699, PictureType::Bitmap, kFace, blend, Rgb(76, 110, 144)},
        {"bitmap ignores alpha", 0x00336699, PictureType::Bitmap, kFace, masked, 0x996633},
        {"icon, opaque", 0xFF336699, PictureType::Icon, kFace, masked, 0x996633},
        {"icon, transparent part is the mask", 0x00336699, PictureType::Icon, kFace, masked, kFace},
        {"icon, transparent part without UseMaskColor", 0x00336699, PictureType::Icon, kFace, unmasked, kMask},
        // Red at alpha 128 over 0xC0: (255 * 128 + 192 * 127 + 127) / 255 = 224, (192 * 127 + 127) / 255 = 96.
        {"icon, half alpha over the mask", 0x80FF0000, PictureType::Icon, kFace, masked, Rgb(224, 96, 96)},
    };
    // clang-format on
    for (const Row& r : rows)
        EXPECT_EQ(ComposedOnto(r.below, *Dot(r.picture, r.type), r.options), r.expected) << r.name;
}

TEST(ComposePicture, EveryColumnOfAnOddWidthAndOnlyTheBlock)
{
    // 0xFF0000FF is opaque blue in ARGB, which the surface reports as 0xFF0000.
    const PictureRef pic = SolidPicture(5, 3, 0xFF0000FF);
    Surface s(10, 8, kFace);
    // Five columns at x 2 to 6 and three rows at y 1 to 3; the set would gain or lose a column if
    // odd widths were handled off by one.
    ComposePicture(s, 2, 1, 5, 3, *pic, ComposeOptions{kMask, true});
    EXPECT_EQ(PixelsOf(s, 0xFF0000),
              (std::set<Pixel>{{2, 1},
                               {3, 1},
                               {4, 1},
                               {5, 1},
                               {6, 1},
                               {2, 2},
                               {3, 2},
                               {4, 2},
                               {5, 2},
                               {6, 2},
                               {2, 3},
                               {3, 3},
                               {4, 3},
                               {5, 3},
                               {6, 3}}));
    // Cut to the block from the top-left corner, never stretched.
    Surface cut(10, 8, kFace);
    ComposePicture(cut, 0, 0, 2, 2, *pic, ComposeOptions{kMask, true});
    EXPECT_EQ(PixelsNot(cut, kFace), (std::set<Pixel>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
}

// Decision: where the block reaches past the picture's own pixels (a
// PictureOver smaller than PictureNormal) nothing changes.
TEST(ComposePicture, ABlockLargerThanThePictureLeavesTheRestUntouched)
{
    // A 4 x 4 block at (1, 1) over a 2 x 2 picture changes only x 1 to 2 and y 1 to 2, with and
    // without the mask. The uncovered part of the block is neither filled with the mask colour nor
    // covered by stretching.
    const PictureRef pic = SolidPicture(2, 2, 0xFF0000FF);
    for (bool useMask : {true, false}) {
        Surface s(8, 8, kFace);
        ComposePicture(s, 1, 1, 4, 4, *pic, ComposeOptions{kMask, useMask});
        EXPECT_EQ(PixelsNot(s, kFace), (std::set<Pixel>{{1, 1}, {2, 1}, {1, 2}, {2, 2}})) << useMask;
    }
}

TEST(ComposePicture, BadInputStaysOnTheSurface)
{
    const PictureRef big = SolidPicture(300, 200, 0xFF00FF00);
    // clang-format off
    struct Row {
        const char* name;
        PictureRef picture;
        int32_t x, y, w, h;
        std::set<Pixel> changed;
    } rows[] = {
        {"zero width", big, 0, 0, 0, 5, {}},
        {"zero height", big, 0, 0, 5, 0, {}},
        {"no pixels", Picture::Empty(), 0, 0, 4, 4, {}},
        {"one pixel", SolidPicture(1, 1, 0xFF00FF00), 2, 3, 1, 1, {{2, 3}}},
        {"past the bottom right", SolidPicture(4, 4, 0xFF00FF00), 3, 3, 4, 4, {{3, 3}, {3, 4}, {4, 3}, {4, 4}}},
        {"past the top left", SolidPicture(4, 4, 0xFF00FF00), -3, -2, 4, 4, {{0, 0}, {0, 1}}},
        {"far away", big, INT32_MAX - 2, INT32_MIN, 300, 200, {}},
        {"negative size: the picture's own", SolidPicture(2, 1, 0xFF00FF00), 1, 1, -1, -1, {{1, 1}, {2, 1}}},
    };
    // clang-format on
    for (const Row& r : rows) {
        // Each row composes onto a fresh 5 x 5 face. At (-3, -2) a 4 x 4 block spans x -3 to 0 and
        // y -2 to 1, so only (0, 0) and (0, 1) land on the surface. The negative-size row draws
        // the picture's own 2 x 1 size, and the far-away row puts x near INT32_MAX, so the block's
        // end must not wrap back onto the surface.
        Surface s(5, 5, kFace);
        ComposePicture(s, r.x, r.y, r.w, r.h, *r.picture, ComposeOptions{kMask, true});
        EXPECT_EQ(PixelsNot(s, kFace), r.changed) << r.name;
    }
    Surface whole(5, 5, kFace);
    // At (-10, -10) the 300 x 200 picture spans the whole 5 x 5 surface, so every pixel must turn
    // to green 0x00FF00.
    ComposePicture(whole, -10, -10, 300, 200, *big, ComposeOptions{kMask, true});
    EXPECT_TRUE(PixelsNot(whole, 0x00FF00).empty()) << "a picture larger than the surface covers it";
}

// Kept compositions draw what a fresh one draws, for every option, over a
// background that varies (blend reads it), clipped or not, after other
// compositions pushed them out and when taken again.
TEST(ComposedPictures, KeptEqualsFreshForEveryOption)
{
    // Twelve pixels cycle through six colours, each used twice: opaque, the mask colour,
    // half-alpha red, dark, light and fully transparent. This gives the mask, alpha, dark-only and
    // greyscale paths all some input.
    QImage img(4, 3, QImage::Format_ARGB32);
    const QRgb colours[] = {0xFF336699, 0xFFC0C0C0, 0x80FF0000, 0xFF202020, 0xFFF0F0F0, 0x00000000};
    for (int i = 0; i < 12; ++i)
        img.setPixel(i % 4, i / 4, colours[i % 6]);
    const PictureRef bitmap = Picture::FromImage(img, PictureType::Bitmap);
    const PictureRef icon = Picture::FromImage(img, PictureType::Icon);

    // Five option sets per useMask value, ten in all: plain, greyscale, blend, tint, and tint with
    // darkOnly. Each is built from o after resetting the flag set before it.
    std::vector<ComposeOptions> options;
    for (bool useMask : {false, true}) {
        ComposeOptions o{kMask, useMask};
        options.push_back(o);
        o.greyscale = true;
        options.push_back(o);
        o.greyscale = false;
        o.blend = true;
        options.push_back(o);
        o.blend = false;
        o.tint = 0x112233;
        options.push_back(o);
        o.darkOnly = true;
        options.push_back(o);
    }
    // Row 2 varies red by 40 per column. Blend reads the pixels below, so its results differ from
    // place to place, and a kept result that ignored the background would not match.
    auto background = [] {
        Surface s(6, 5, kFace);
        for (int x = 0; x < 6; ++x)
            s.SetPixel(x, 2, Rgb(static_cast<uint8_t>(40 * x), 90, 200));
        return s;
    };
    // One ComposedPictures lives across both passes and all 40 compositions of each pass (2
    // pictures, 10 option sets, 2 positions).
    ComposedPictures kept;
    for (int pass = 0; pass < 2; ++pass) {  // the second after all were pushed out
        for (const PictureRef& pic : {bitmap, icon}) {
            for (size_t k = 0; k < options.size(); ++k) {
                // (-2, 3) puts the 4 x 3 block partly off the left and bottom edges of the 6 x 5
                // background, so cut compositions are kept too.
                for (const auto& [x, y] : {std::pair{1, 1}, std::pair{-2, 3}}) {
                    Surface fresh = background();
                    ComposePicture(fresh, x, y, 4, 3, *pic, options[k]);
                    for (int take = 0; take < 2; ++take) {  // made, then found
                        // Each take starts from a new background, since Compose draws onto the
                        // surface it is given.
                        Surface fromKept = background();
                        kept.Compose(fromKept, x, y, 4, 3, *pic, options[k]);
                        EXPECT_TRUE(fromKept.Image() == fresh.Image())
                            << "pass " << pass << " option " << k << " at " << x << ", " << y;
                    }
                }
            }
        }
    }
}
