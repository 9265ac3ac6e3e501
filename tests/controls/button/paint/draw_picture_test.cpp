#include "controls/button/paint/draw_picture.h"

#include "caption_fixture.h"
#include "controls/button/paint/caption_layout.h"
#include "controls/button/paint/picture_layout.h"
#include "tests/support/pixel_helpers.h"

#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::caption_test;
using namespace quorvane::pixels;

namespace {

constexpr ColorValue kFace = 0x808080;
constexpr ColorValue kPic = 0x0000FF;  // red: 255 <= 384, a dark pixel
constexpr QRgb kPicArgb = 0xFFFF0000;

// A 2 x 2 picture at (4, 4) on a 12 x 12 face: red, with a white pixel at
// its top-right (bright: 765 > 384) and a mask-coloured one at its bottom-left.
ButtonState PictureButton(ButtonType type)
{
    ButtonState s = ButtonWith(QString(), 12, 12);
    s.props.buttonType = type;
    QImage img(2, 2, QImage::Format_ARGB32);
    img.fill(kPicArgb);
    img.setPixel(1, 0, 0xFFFFFFFF);
    img.setPixel(0, 1, 0xFFC0C0C0);
    s.props.pictureNormal = Picture::FromImage(img);
    s.layout.picWidth = s.layout.picHeight = 2;
    s.layout.picX = s.layout.picY = 4;
    return s;
}

using Map = std::map<Pixel, ColorValue>;

// Every pixel that is not the face, with its colour.
Map Drawn(const ButtonState& s, PictureMode mode)
{
    Surface surface = Face(12, 12, kFace);
    DrawPicture(surface, s, mode, CaptionState::Normal);
    Map out;
    for (auto p : PixelsNot(surface, kFace))
        out[p] = surface.GetPixel(p.first, p.second);
    return out;
}

// The picture's three shown pixels at (x, y): red, white, and what a
// silhouette makes of them.
Map Copy(int x, int y)
{
    return Map{{{x, y}, kPic}, {{x + 1, y}, 0xFFFFFF}, {{x + 1, y + 1}, kPic}};
}
Map Tinted(int x, int y, ColorValue c, bool darkOnly)
{
    Map m{{{x, y}, c}, {{x + 1, y + 1}, c}};
    if (!darkOnly)
        m[{x + 1, y}] = c;
    return m;
}
Map Over(Map below, const Map& top)
{
    for (auto& [p, c] : top)
        below[p] = c;
    return below;
}

}  // namespace

// Mode by mode and look by look, where the picture lands and in what.
TEST(DrawPicture, ModesAndLooks)
{
    // clang-format off
    struct Row {
        const char* name;
        ButtonType type;
        PictureMode mode;
        bool hovering;
        Map expected;
    } rows[] = {
        {"up", ButtonType::DoubleBevel, PictureMode::Up, false, Copy(4, 4)},
        {"up, hovering, no PictureOver", ButtonType::DoubleBevel, PictureMode::Up, true, Copy(4, 4)},
        {"down: one pixel right and down", ButtonType::DoubleBevel, PictureMode::Down, false, Copy(5, 5)},
        {"down, etched: in place", ButtonType::EtchedOutline, PictureMode::Down, false, Copy(4, 4)},
        {"down, hot highlight: in place", ButtonType::HotHighlight, PictureMode::Down, false, Copy(4, 4)},
        // Embossed: dark pixels in highlight one pixel off, then in shadow.
        {"disabled", ButtonType::DoubleBevel, PictureMode::Disabled, false, Over(Tinted(5, 5, 0xFFFFFF, true), Tinted(4, 4, 0x404040, true))},
        {"disabled, thin bevel", ButtonType::ThinBevel, PictureMode::Disabled, false, Tinted(4, 4, 0x404040, true)},
        {"disabled, etched", ButtonType::EtchedOutline, PictureMode::Disabled, false, Tinted(4, 4, 0x404040, true)},
        // shadowColor 0x404040 + 13 = 0x4D4D4D.
        {"disabled, hot highlight", ButtonType::HotHighlight, PictureMode::Disabled, false, Tinted(4, 4, 0x4D4D4D, true)},
        // Greyscale: red 76, white 254.
        {"disabled, rounded gradient", ButtonType::RoundedGradient, PictureMode::Disabled, false, Map{{{5, 5}, 0x4C4C4C}, {{6, 5}, 0xFEFEFE}, {{6, 6}, 0x4C4C4C}}},
        // Rises above its shadow: shadow silhouette at +1, picture at -1.
        {"up, hot highlight, hovering", ButtonType::HotHighlight, PictureMode::Up, true, Over(Tinted(5, 5, 0x404040, false), Copy(3, 3))},
        // Blended with the face: (2 * 255 + 128) / 3 = 212, 128 / 3 = 42; white (510 + 128) / 3 = 212.
        {"up, hot highlight", ButtonType::HotHighlight, PictureMode::Up, false, Map{{{4, 4}, Rgb(212, 42, 42)}, {{5, 4}, Rgb(212, 212, 212)}, {{5, 5}, Rgb(212, 42, 42)}}},
        {"a mode outside the list", ButtonType::DoubleBevel, static_cast<PictureMode>(3), false, Map{}},
    };
    // clang-format on
    for (const Row& r : rows) {
        ButtonState s = PictureButton(r.type);
        s.hovering = r.hovering;
        EXPECT_EQ(Drawn(s, r.mode), r.expected) << r.name;
    }
}

TEST(DrawPicture, DisabledWithOnlyBrightPixelsShowsNothing)
{
    ButtonState s = PictureButton(ButtonType::DoubleBevel);
    s.props.pictureNormal = SolidPicture(2, 2, 0xFFC8C8C8);  // 600 > 384
    EXPECT_TRUE(Drawn(s, PictureMode::Disabled).empty());
}

TEST(DrawPicture, GreyscaleUpAndEffectSilhouettes)
{
    ButtonState s = PictureButton(ButtonType::DoubleBevel);
    s.props.useGreyscale = true;
    EXPECT_EQ(Drawn(s, PictureMode::Up), (Map{{{4, 4}, 0x4C4C4C}, {{5, 4}, 0xFEFEFE}, {{5, 5}, 0x4C4C4C}}));

    s.props.useGreyscale = false;
    s.props.specialEffect = SpecialEffect::Embossed;
    // Face 0x808080 - 40 below-right, + 40 above-left, picture on top.
    EXPECT_EQ(Drawn(s, PictureMode::Up),
              Over(Over(Tinted(5, 5, 0x585858, false), Tinted(3, 3, 0xA8A8A8, false)), Copy(4, 4)));
    // Down: the silhouettes follow the picture one pixel further.
    EXPECT_EQ(Drawn(s, PictureMode::Down),
              Over(Over(Tinted(6, 6, 0x585858, false), Tinted(4, 4, 0xA8A8A8, false)), Copy(5, 5)));
    s.props.specialEffect = SpecialEffect::Shadowed;
    EXPECT_EQ(Drawn(s, PictureMode::Up), Over(Tinted(5, 5, 0x585858, false), Copy(4, 4)));
    EXPECT_EQ(Drawn(s, PictureMode::Disabled), Over(Tinted(5, 5, 0xFFFFFF, true), Tinted(4, 4, 0x404040, true)))
        << "no effect silhouettes when disabled";
}

// Decision: a PictureOver smaller than PictureNormal shows its own pixels at
// the top-left of the picture's area; the rest of the area keeps the face.
TEST(DrawPicture, PictureOverWhileHoveringAtPictureNormalsSize)
{
    ButtonState s = PictureButton(ButtonType::DoubleBevel);
    s.props.pictureOver = SolidPicture(1, 1, 0xFF00FF00);
    s.hovering = true;
    EXPECT_EQ(Drawn(s, PictureMode::Up), (Map{{{4, 4}, 0x00FF00}}));
    EXPECT_EQ(Drawn(s, PictureMode::Down), (Map{{{5, 5}, 0x00FF00}}));
    s.hovering = false;
    EXPECT_EQ(Drawn(s, PictureMode::Up), Copy(4, 4)) << "not hovering: PictureNormal";

    // A larger PictureOver is cut to PictureNormal's size.
    s.props.pictureOver = SolidPicture(4, 4, 0xFF00FF00);
    s.hovering = true;
    EXPECT_EQ(Drawn(s, PictureMode::Up),
              (Map{{{4, 4}, 0x00FF00}, {{5, 4}, 0x00FF00}, {{4, 5}, 0x00FF00}, {{5, 5}, 0x00FF00}}));

    s.props.pictureNormal = nullptr;
    EXPECT_TRUE(Drawn(s, PictureMode::Up).empty()) << "no PictureNormal, no picture at all";
    s.props.pictureNormal = Picture::Empty();
    EXPECT_TRUE(Drawn(s, PictureMode::Down).empty());
}

TEST(DrawPicture, PictureBehindDrawsTheCaptionAgainOnTop)
{
    ButtonState s = ButtonWith(QStringLiteral("HH"), 60, 30);
    s.props.picturePosition = PicturePosition::PictureBehind;
    s.props.pictureNormal = SolidPicture(60, 30, 0xFF00FF00);
    const PictureSize size = CalcPicSize(s.props.pictureNormal);
    s.layout.picWidth = size.width;
    s.layout.picHeight = size.height;
    s.layout = CalcTextRects(s, CaptionFont());
    for (bool behind : {false, true}) {
        s.props.picturePosition = behind ? PicturePosition::PictureBehind : PicturePosition::PictureLeft;
        Surface surface = Face(60, 30);
        DrawPicture(surface, s, PictureMode::Up, CaptionState::Normal);
        EXPECT_EQ(PixelsOf(surface, s.colors.textColor).empty(), !behind) << behind;
    }
}

TEST(CalcPicSize, FromHimetricWithNothingForNoPicture)
{
    EXPECT_EQ(CalcPicSize(nullptr), (PictureSize{0, 0}));
    EXPECT_EQ(CalcPicSize(Picture::Empty()), (PictureSize{0, 0}));
    EXPECT_EQ(CalcPicSize(SolidPicture(16, 32, 0xFF000000)), (PictureSize{16, 32}));
    EXPECT_EQ(CalcPicSize(SolidPicture(1, 1, 0xFF000000, PictureType::Icon)), (PictureSize{1, 1}));
}

// A 40 x 40 picture from (-14, -14) covers the whole 12 x 12 button: every
// pixel is the picture's, pressed (one pixel down and right) too; disabled,
// every pixel is the one silhouette colour. Cut at all four edges, nothing
// of the face shows and nothing is drawn past the surface.
TEST(DrawPicture, LargerThanTheButtonCoversItCutAtEveryEdge)
{
    ButtonState s = PictureButton(ButtonType::DoubleBevel);
    s.props.pictureNormal = SolidPicture(40, 40, 0xFF00FF00);
    s.layout.picWidth = s.layout.picHeight = 40;
    s.layout.picX = s.layout.picY = -14;
    s.props.specialEffect = SpecialEffect::Engraved;
    for (PictureMode mode : {PictureMode::Up, PictureMode::Down, PictureMode::Disabled}) {
        SCOPED_TRACE(int(mode));
        Surface surface = Face(12, 12, kFace);
        DrawPicture(surface, s, mode, CaptionState::Normal);
        const ColorValue corner = surface.GetPixel(0, 0);
        EXPECT_EQ(PixelsNot(surface, corner).size(), 0u) << "one colour over the whole button";
        if (mode != PictureMode::Disabled)
            EXPECT_EQ(corner, 0x00FF00u);
        else
            EXPECT_NE(corner, 0x00FF00u) << "a silhouette, not the picture";
    }
}
