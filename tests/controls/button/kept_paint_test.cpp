// A repaint draws the caption's glyphs and the picture from what earlier
// repaints kept. None of it may go stale: after any change, a button that
// has painted before shows exactly what a new button given the same
// properties shows.
#include "controls/button/style_button.h"
#include "platform/bag/font_object.h"
#include "platform/bag/picture.h"
#include "tests/support/look_palette.h"
#include "tests/support/recording_site.h"
#include "tests/support/style_button_probe.h"

#include <QImage>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <utility>

#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::looktest;

namespace {

// Two colours and a mask-coloured corner, so that mask, greyscale and the
// silhouettes all show.
PictureRef Picture16(QRgb colour)
{
    // The fill covers the picture, then a diagonal of eight near-white pixels runs from (0,4) to
    // (7,11), and pixel (0,0) takes the mask colour last so that it overrides the fill.
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(colour);
    for (int i = 0; i < 8; ++i)
        img.setPixel(i, i + 4, qRgb(250, 250, 240));
    img.setPixel(0, 0, qRgb(0xC0, 0xC0, 0xC0));
    return Picture::FromImage(img, PictureType::Bitmap);
}

// The kept button and the fresh button are both built here with the same font, 160 x 25 size,
// "&Ping Host" caption and picture. Only the change under test can then tell them apart. The
// closing Refresh leaves a first paint on the surface.
struct Button {
    explicit Button(ButtonType type)
    {
        b.SetSite(&site);
        b.InitNew();
        b.SetFont(FontObject::Make(QStringLiteral("MS Sans Serif"), 8.25));
        b.setGeometry(0, 0, 160, 25);
        b.SetButtonType(type);
        b.SetCaption(QStringLiteral("&Ping Host"));
        b.SetPictureNormal(Picture16(qRgb(200, 30, 40)));
        b.Refresh();
    }
    ~Button() { b.SetSite(nullptr); }
    ButtonState& St() { return StyleButtonProbe::State(b); }
    // Paint redraws in the given look state and returns a copy of the surface. Later paints on the
    // same surface therefore leave an earlier result untouched.
    QImage Paint(LookState state)
    {
        StyleButtonProbe::Redraw(b, state, true);
        return b.DrawingSurface().Image().copy();
    }

    RecordingSite site{QStringLiteral("styleButton1")};
    StyleButton b;
};

// Change is one parameter row. It holds a name for the test, the mutation applied to a Button, the
// look state to paint in afterwards, and an optional desktop palette that is installed before the
// mutation.
struct Change {
    Change(const char* n, std::function<void(Button&)> a, LookState s = LookState::Up,
           std::optional<QPalette> p = std::nullopt)
        : name(n), apply(std::move(a)), state(s), palette(std::move(p))
    {}
    const char* name;
    std::function<void(Button&)> apply;
    LookState state;
    std::optional<QPalette> palette;  // the desktop's colours change
};

QPalette OtherPalette()
{
    QPalette p = TestPalette();
    p.setColor(QPalette::Button, QColor(90, 160, 110));
    return p;
}

// Each row alters one input that a kept paint might reuse. Most rows are painted in the Up state;
// "down" changes nothing but the state. Hover and focus are set straight into the button's state.
const Change kChanges[] = {
    {"size", [](Button& t) { t.b.resize(240, 31); }},
    {"custom back colour",
     [](Button& t) {
         t.b.SetColorScheme(ColorScheme::CustomColors);
         t.b.SetBackColor(0x3070B0);
     }},
    {"fore colour",
     [](Button& t) {
         t.b.SetColorScheme(ColorScheme::CustomColors);
         t.b.SetForeColor(0x2080F0);
     }},
    {"caption", [](Button& t) { t.b.SetCaption(QStringLiteral("&Trace Route")); }},
    {"font size", [](Button& t) { t.b.SetFontSize(11); }},
    {"font bold", [](Button& t) { t.b.SetFontBold(true); }},
    {"picture", [](Button& t) { t.b.SetPictureNormal(Picture16(qRgb(20, 140, 220))); }},
    {"mask colour",
     [](Button& t) {
         t.b.SetUseMaskColor(true);
         t.b.SetMaskColor(0xF0FAFA);
     }},
    {"greyscale", [](Button& t) { t.b.SetUseGreyscale(true); }},
    {"special effect", [](Button& t) { t.b.SetSpecialEffect(SpecialEffect::Engraved); }},
    {"picture behind", [](Button& t) { t.b.SetPicturePosition(PicturePosition::PictureBehind); }},
    {"hover", [](Button& t) { t.St().hovering = true; }},
    {"focus", [](Button& t) { t.St().hasFocus = true; }},
    {"down", [](Button&) {}, LookState::Down},
    {"disabled", [](Button& t) { t.b.SetEnabled(false); }},
    // The blend mixes the kept picture with the face below at each draw.
    {"blending look", [](Button& t) { t.b.SetButtonType(ButtonType::HotHighlight); }},
    {"system colours", [](Button& t) { t.b.Refresh(); }, LookState::Up, OtherPalette()},
};

// Lets gtest print a row by its name in failure messages instead of as raw bytes.
void PrintTo(const Change& change, std::ostream* os)
{
    *os << change.name;
}

class KeptPaint : public ::testing::TestWithParam<Change> {};

// The flow runs in three steps: paint a button twice and check that it is stable, apply the change
// and repaint, then compare against a button built fresh with the same change.
TEST_P(KeptPaint, MatchesANewButtonAfterTheChange)
{
    const Change& change = GetParam();
    PaletteScope palette(TestPalette());
    Button kept(ButtonType::RoundedGradient);
    const QImage first = kept.b.DrawingSurface().Image().copy();  // Refresh painted it
    // Two repaints must both equal the constructor's image, which shows that drawing from what was
    // kept reproduces the first paint exactly.
    EXPECT_TRUE(kept.Paint(LookState::Up) == first);
    EXPECT_TRUE(kept.Paint(LookState::Up) == first) << "repeated paints from what was kept";

    // The scope is emplaced before the change and lives to the end of the test. The fresh button
    // is therefore also built and painted under the changed palette.
    std::optional<PaletteScope> desktop;
    if (change.palette)
        desktop.emplace(*change.palette);
    change.apply(kept);
    const QImage after = kept.Paint(change.state);
    // A change with no visible effect would make the later comparison meaningless, so the test
    // stops here.
    ASSERT_FALSE(after == first) << "the change shows";

    Button fresh(ButtonType::RoundedGradient);
    change.apply(fresh);
    const QImage expected = fresh.Paint(change.state);
    ASSERT_EQ(after.size(), expected.size());
    EXPECT_TRUE(after == expected);
}

// RowName turns each row's name into the generated test's name.
INSTANTIATE_TEST_SUITE_P(EveryKeyedInput, KeptPaint, ::testing::ValuesIn(kChanges),
                         [](const auto& rowInfo) { return RowName(rowInfo.param.name); });

}  // namespace
