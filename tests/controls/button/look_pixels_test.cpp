// The looks through the real button: caption, access-key underline and
// picture on top of the look, under the fixed palette of look_palette.h.
// The main window's buttons (RoundedGradient under SystemColors) in every
// state, the default ShadedPanel's bold caption with its picture, and
// Transparent over the parent it captured. Text positions come from the
// button's caption layout and QFontMetrics, never from glyph pixels.
#include "controls/button/style_button.h"
#include "platform/bag/font_object.h"
#include "platform/bag/picture.h"
#include "platform/surface/text_layout_cache.h"
#include "platform/widget/widget_site.h"
#include "recording_renderer.h"
#include "tests/support/look_palette.h"
#include "tests/support/recording_site.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <climits>

#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::looktest;

namespace {

constexpr ColorValue kRed = 0x0000FF;
constexpr ColorValue kMask = 0xC0C0C0;

// 16 x 16 red with a mask-coloured top-left pixel, which stays see-through.
PictureRef RedPicture()
{
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(QColor(255, 0, 0));
    img.setPixelColor(0, 0, QColor(0xC0, 0xC0, 0xC0));
    return Picture::FromImage(img, PictureType::Bitmap);
}

struct Rig {
    Rig(ButtonType type, int w, int h, QWidget* parent = nullptr)
    {
        button = std::make_unique<StyleButton>(parent);
        // On a parent the host is a real one: it knows where the button sits.
        if (parent)
            button->SetSite(new WidgetSite(button.get(), QStringLiteral("styleButton1")));
        else
            button->SetSite(&site);
        button->InitNew();
        button->SetFont(FontObject::Make(QStringLiteral("MS Sans Serif"), 8.25));
        button->setGeometry(30, 10, w, h);  // a parent's pixels there are the backdrop
        button->SetButtonType(type);
        button->SetCaption(QStringLiteral("&Go"));
        button->SetPictureNormal(RedPicture());
        button->Refresh();
    }
    ButtonState& St() { return StyleButtonProbe::State(*button); }
    const Surface& Out() const { return button->DrawingSurface(); }
    void Paint(LookState state) { StyleButtonProbe::Redraw(*button, state, true); }
    ColorValue At(int x, int y) const { return Out().GetPixel(x, y); }

    // The ink of `colour`: its bounding box over the whole button.
    Rect Ink(ColorValue colour) const
    {
        Rect r{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        for (int y = 0; y < Out().Height(); ++y)
            for (int x = 0; x < Out().Width(); ++x)
                if (At(x, y) == colour) {
                    r.left = std::min(r.left, x);
                    r.top = std::min(r.top, y);
                    r.right = std::max(r.right, x + 1);
                    r.bottom = std::max(r.bottom, y + 1);
                }
        return r;
    }
    QFontMetrics Metrics() const { return QFontMetrics(Out().Font(), DpiReference()); }

    PaletteScope palette{TestPalette()};
    RecordingSite site{QStringLiteral("styleButton1")};
    std::unique_ptr<StyleButton> button;
};

enum Flags : unsigned { kHover = 1, kFocus = 2, kDisabled = 4 };

struct MainRow {
    const char* name;
    unsigned flags;
    LookState state;
    ColorValue ink;  // the caption's main colour
    int inkShift;  // 1 when the caption moves right and down
    ColorValue pictureAt5;  // picture pixel (5, 5) of its own
    int pictureShift;
    std::vector<Px> pixels;
};

// The main window's buttons, 120 x 25: RoundedGradient, SystemColors.
// clang-format off
const MainRow kMainRows[] = {
    {"up", 0, LookState::Up, kText, 0, kRed, 0,
     {{"outline", 0, 12, 0x733C00},
      {"corner", 1, 1, 0x7B4D10},
      {"bottom shadow", 60, 23, 0x96B4C8},
      {"top light", 60, 1, 0xD8F4FF},
      {"row 12", 110, 12, 0xBCD8EC}}},
    {"hover", kHover, LookState::Up, kText, 0, kRed, 0,
     {{"orange frame", 1, 12, 0x31B2FF},
      {"orange bottom", 60, 23, 0x0096E7},
      {"row 12", 110, 12, 0xBCD8EC}}},
    {"down", 0, LookState::Down, kText, 1, kRed, 1,
     {{"outline", 0, 12, 0x733C00},
      {"top shadow", 60, 1, 0x8CA4B8},
      {"bottom light", 60, 23, 0xB4D4E8},
      {"row 12", 110, 12, 0x9CB7CB}}},
    {"focused", kFocus, LookState::Up, kText, 0, kRed, 0,
     {{"blue frame", 1, 12, 0xE7AE8C},
      {"blue bottom", 60, 23, 0xEF826B},
      {"blue top", 60, 1, 0xFFE7CE}}},
    // Caption 5: SB(bright, -104) = 0x5C7C90; the picture in greyscale,
    // red 255 * 0.3 = 76.5 rounds to 76.
    {"disabled", kDisabled | kHover, LookState::Up, 0x5C7C90, 0, 0x4C4C4C, 1,
     {{"grey outline", 0, 12, 0x7190A4},
      {"grey corner", 1, 1, 0x7D9CB0},
      {"grey face", 110, 12, 0xAFCCE0}}},
};
// clang-format on

class MainWindowButton : public ::testing::TestWithParam<MainRow> {};

TEST_P(MainWindowButton, LookCaptionUnderlineAndPicture)
{
    const MainRow& row = GetParam();
    Rig rig(ButtonType::RoundedGradient, 120, 25);
    rig.St().hovering = row.flags & kHover;
    rig.St().hasFocus = row.flags & kFocus;
    if (row.flags & kDisabled)
        rig.button->SetEnabled(false);
    rig.Paint(row.state);

    for (const Px& px : row.pixels)
        EXPECT_EQ(Hex(rig.At(px.x, px.y)), Hex(px.colour)) << px.name << " at (" << px.x << ", " << px.y << ")";

    // The caption: its ink lies in the caption rectangle (moved when
    // pressed).
    const CaptionLayout lay = rig.St().layout;
    const Rect ink = rig.Ink(row.ink);
    const int dx = row.inkShift;
    EXPECT_GE(ink.left, lay.captionRect.left + dx);
    EXPECT_GE(ink.top, lay.captionRect.top + dx);
    EXPECT_LE(ink.right, lay.captionRect.right + dx);
    EXPECT_LE(ink.bottom, lay.captionRect.bottom + dx);

    // The access key G is underlined: against the same caption without the
    // key, only a run under the G differs, in the caption's colour, below the
    // baseline and inside the line.
    const Surface keyed = rig.Out();
    rig.button->SetCaption(QStringLiteral("Go"));
    rig.Paint(row.state);
    const QFontMetrics m = rig.Metrics();
    const int lineTop = lay.captionRect.top + dx;
    const int gLeft = lay.captionRect.left + dx;
    Rect underline{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    int differing = 0;
    for (int y = 0; y < keyed.Height(); ++y)
        for (int x = 0; x < keyed.Width(); ++x)
            if (keyed.GetPixel(x, y) != rig.At(x, y)) {
                ++differing;
                EXPECT_EQ(Hex(keyed.GetPixel(x, y)), Hex(row.ink)) << "underline pixel (" << x << ", " << y << ")";
                underline = Rect{std::min(underline.left, x), std::min(underline.top, y),
                                 std::max(underline.right, x + 1), std::max(underline.bottom, y + 1)};
            }
    ASSERT_GT(differing, 0) << "no underline";
    EXPECT_EQ(differing, underline.Width() * underline.Height()) << "a solid bar";
    EXPECT_EQ(underline.left, gLeft);
    const int gWidth = m.horizontalAdvance(QLatin1Char('G'));
    EXPECT_GE(underline.right, gLeft + gWidth - 1) << "under the whole G";
    EXPECT_LE(underline.right, gLeft + gWidth + 1) << "not under the o";
    EXPECT_LE(underline.Height(), 2);
    EXPECT_GE(underline.top, lineTop + m.ascent()) << "below the baseline";
    EXPECT_LE(underline.bottom, lineTop + m.height()) << "inside the line";

    // The picture left of the caption, its mask pixel see-through.
    const int px = lay.picX + row.pictureShift, py = lay.picY + row.pictureShift;
    EXPECT_EQ(lay.picX, lay.captionRect.left - 16 - 4);
    EXPECT_EQ(lay.picY, (25 - 16) / 2);
    EXPECT_EQ(Hex(rig.At(px + 5, py + 5)), Hex(row.pictureAt5));
    EXPECT_EQ(Hex(rig.At(px + 15, py + 15)), Hex(row.pictureAt5));
    EXPECT_NE(Hex(rig.At(px, py)), Hex(row.pictureAt5)) << "mask colour is see-through";
    EXPECT_NE(Hex(rig.At(px, py)), Hex(kMask));
}

INSTANTIATE_TEST_SUITE_P(RoundedGradientSystemColors, MainWindowButton, ::testing::ValuesIn(kMainRows),
                         [](const auto& rowInfo) { return RowName(rowInfo.param.name); });

// The default ShadedPanel lays its caption out bold for the caption alone,
// from a copy of the font: the picture keeps the regular layout, and the
// saved font object is left alone.
TEST(ShadedPanelDefault, BoldCaptionRegularPictureEverythingRestored)
{
    for (PicturePosition pos : {PicturePosition::PictureLeft, PicturePosition::PictureBehind}) {
        SCOPED_TRACE(static_cast<int>(pos));
        Rig rig(ButtonType::ShadedPanel, 120, 25);
        rig.button->SetPicturePosition(pos);
        rig.site.SetDisplayAsDefault(true);
        const CaptionLayout regular = rig.St().layout;
        int fontChanges = 0;
        QObject::connect(rig.button->Font().get(), &FontObject::Changed, [&] { ++fontChanges; });
        rig.Paint(LookState::Up);

        EXPECT_EQ(fontChanges, 0) << "the saved font is not touched";
        EXPECT_FALSE(rig.button->FontBold());
        EXPECT_TRUE(rig.St().drawEnabled);
        EXPECT_EQ(rig.St().layout, regular);

        QFont bold = rig.Out().Font();
        bold.setBold(true);
        const int boldWidth = QFontMetrics(bold, DpiReference()).horizontalAdvance(QStringLiteral("Go"));
        const int regularWidth = rig.Metrics().horizontalAdvance(QStringLiteral("Go"));
        ASSERT_GT(boldWidth, regularWidth) << "the test font has a wider bold";
        if (pos == PicturePosition::PictureLeft) {
            // Bold text, centred the bold way; the picture where the regular layout puts it.
            const Rect ink = rig.Ink(kText);
            EXPECT_GE(ink.right - ink.left, boldWidth - 2);
            EXPECT_EQ(Hex(rig.At(regular.picX + 5, regular.picY + 5)), Hex(kRed));
            EXPECT_EQ(regular.picX, regular.captionRect.left - 20);
        } else {
            // Behind: the picture centred over the bold caption, then the
            // regular caption again on top of the picture.
            EXPECT_EQ(regular.picX, (120 - 16) / 2);
            int inkOnPicture = 0;
            for (int y = regular.picY; y < regular.picY + 16; ++y)
                for (int x = regular.picX; x < regular.picX + 16; ++x)
                    inkOnPicture += rig.At(x, y) == kText;
            EXPECT_GT(inkOnPicture, 0);
            EXPECT_EQ(Hex(rig.At(regular.picX + 1, regular.picY + 15)), Hex(kRed));
        }
        // The frame of the look is unchanged by the bold caption.
        EXPECT_EQ(Hex(rig.At(0, 0)), Hex(0x2E3E4E));
        EXPECT_EQ(Hex(rig.At(60, 2)), Hex(kHighlight));
    }
}

// Pressed RoundedBevel: the caption moves and turns light; the frame is the
// dark pressed frame.
TEST(RoundedBevelPressed, LightCaptionMovedOnTheDarkFace)
{
    Rig rig(ButtonType::RoundedBevel, 120, 25);
    rig.Paint(LookState::Up);
    const Rect up = rig.Ink(kText);
    rig.Paint(LookState::Down);
    const Rect down = rig.Ink(kLight);
    EXPECT_EQ(down.left, up.left + 1);
    EXPECT_EQ(down.top, up.top + 1);
    EXPECT_EQ(rig.Ink(kText).right, INT32_MIN) << "no text in the up colour";
    EXPECT_EQ(Hex(rig.At(60, 12)), Hex(0x506070)) << "dark face";
    EXPECT_EQ(Hex(rig.At(1, 12)), Hex(0x203040)) << "outer shadow";
    // brightFaceColor is back at the value SetColors gives this style.
    EXPECT_EQ(Hex(rig.St().colors.brightFaceColor), Hex(kBrightFace));
}

// A parent painted in a pattern, for the Transparent look's backdrop.
class PatternParent : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x)
                p.fillRect(x, y, 1, 1, QColor(x % 256, y % 256, 0x40));
    }
};

TEST(TransparentLook, CapturedBackdropUnderTheCaption)
{
    PatternParent parent;
    parent.resize(200, 60);
    Rig rig(ButtonType::Transparent, 120, 25, &parent);
    parent.show();  // the first show as Transparent captures
    rig.Paint(LookState::Up);
    // A corner pixel shows the parent's pixel behind it.
    EXPECT_EQ(Hex(rig.At(1, 1)), Hex(Rgb(31, 11, 0x40)));
    EXPECT_EQ(Hex(rig.At(118, 23)), Hex(Rgb(148, 33, 0x40)));
    const Rect ink = rig.Ink(kText);
    EXPECT_GE(ink.left, rig.St().layout.captionRect.left);
    EXPECT_LE(ink.right, rig.St().layout.captionRect.right);
}

}  // namespace
