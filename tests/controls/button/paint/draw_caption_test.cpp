#include "controls/button/paint/draw_caption.h"

#include "caption_fixture.h"
#include "controls/button/paint/caption_layout.h"
#include "tests/support/pixel_helpers.h"

#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::caption_test;
using namespace quorvane::pixels;

namespace {

constexpr TextFlags kShown = kTextCenter | kTextWordWrap;

// The expected picture: the face with the caption drawn by the platform at
// each (offset, colour) in turn.
struct Pass {
    int dx, dy;
    ColorValue colour;
};
Surface Expected(const ButtonState& s, const Rect& rect, std::initializer_list<Pass> passes)
{
    Surface e = Face(s.geom.clientWidth, s.geom.clientHeight);
    for (const Pass& p : passes) {
        e.SetTextColor(p.colour);
        e.DrawText(s.props.caption, rect.Offset(p.dx, p.dy), kShown);
    }
    return e;
}

bool SameImage(const Surface& a, const Surface& b)
{
    return a.Image() == b.Image();
}

ButtonState Laid(const QString& caption, ButtonType type = ButtonType::DoubleBevel)
{
    ButtonState s = ButtonWith(caption);
    s.props.buttonType = type;
    s.props.picturePosition = PicturePosition::PictureBehind;
    s.layout = CalcTextRects(s, CaptionFont());
    return s;
}

}  // namespace

// Each caption state from its rule: which copies, where, in which colour.
TEST(DrawCaption, EveryStateDrawsItsCopiesInTheWorkingColours)
{
    const ButtonState s = Laid(QStringLiteral("Ping"));
    const WorkingColors& c = s.colors;
    const Rect up = s.layout.captionRect;
    // clang-format off
    struct Row {
        CaptionState state;
        Surface expected;
        ColorValue lastColour;
    } rows[] = {
        {CaptionState::Normal, Expected(s, up, {{0, 0, c.textColor}}), c.textColor},
        {CaptionState::Hover, Expected(s, up, {{0, 0, c.textOverColor}}), c.textOverColor},
        {CaptionState::Pressed, Expected(s, up, {{1, 1, c.textOverColor}}), c.textOverColor},
        {CaptionState::Embossed, Expected(s, up, {{1, 1, 0xFFFFFF}, {0, 0, 0x404040}}), 0x404040},
        {CaptionState::Flat, Expected(s, up, {{0, 0, 0x404040}}), 0x404040},
        // brightFaceColor 0xB0B0B0 shifted by -104 with the blue rule:
        // red, green 176 - 104 = 72; blue 176 + 176 * -104 / 192 = 176 - 95 = 81.
        {CaptionState::Gradient, Expected(s, up, {{0, 0, 0x514848}}), 0x514848},
        {CaptionState::EmbossedFace, Expected(s, up, {{1, 1, 0xFFFFFF}, {0, 0, 0x808080}}), 0x808080},
        // shadowColor 0x404040 shifted by -50: 0x0E0E0E.
        {CaptionState::Shaded, Expected(s, up, {{1, 1, 0x0E0E0E}, {0, 0, 0xFFFFFF}}), 0xFFFFFF},
    };
    // clang-format on
    for (const Row& r : rows) {
        Surface got = Face(100, 30);
        DrawCaption(got, s, s.layout, r.state);
        EXPECT_TRUE(SameImage(got, r.expected)) << "state " << static_cast<int>(r.state);
        EXPECT_EQ(got.TextColor(), r.lastColour) << "state " << static_cast<int>(r.state);
    }
    Surface untouched = Face(100, 30);
    DrawCaption(untouched, s, s.layout, static_cast<CaptionState>(8));
    EXPECT_TRUE(SameImage(untouched, Face(100, 30))) << "a state outside the list draws nothing";
}

TEST(DrawCaption, PressedMovesOnePixelAndEmbossedKeepsTheTextInPlace)
{
    const ButtonState s = Laid(QStringLiteral("Ping"));
    Surface up = Face(100, 30), pressed = Face(100, 30), embossed = Face(100, 30);
    DrawCaption(up, s, s.layout, CaptionState::Normal);
    DrawCaption(pressed, s, s.layout, CaptionState::Pressed);
    DrawCaption(embossed, s, s.layout, CaptionState::Embossed);
    const auto upText = PixelsOf(up, s.colors.textColor);
    ASSERT_FALSE(upText.empty());
    EXPECT_EQ(PixelsOf(pressed, s.colors.textOverColor), Shifted(upText, 1, 1));
    EXPECT_EQ(PixelsOf(embossed, s.colors.shadowColor), upText) << "shadow text at the up position";
    for (auto p : Shifted(upText, 1, 1)) {
        if (!upText.count(p)) {
            EXPECT_EQ(embossed.GetPixel(p.first, p.second), s.colors.highlightColor);
        }
    }
}

TEST(DrawCaption, RoundedBevelPressedIsDrawnInTheLightColour)
{
    const ButtonState s = Laid(QStringLiteral("Ping"), ButtonType::RoundedBevel);
    Surface got = Face(100, 30);
    DrawCaption(got, s, s.layout, CaptionState::Pressed);
    EXPECT_TRUE(SameImage(got, Expected(s, s.layout.captionRect, {{1, 1, s.colors.lightColor}})));
}

// SpecialEffect 2 (engraved) on face 0x808080: 0x808080 + 40 = 0xA8A8A8
// below-right, 0x808080 - 40 = 0x585858 above-left, text on top.
TEST(DrawCaptionEffect, WorkedEffectColours)
{
    // clang-format off
    struct Row {
        const char* name;
        SpecialEffect effect;
        bool soft;
        ButtonType type;
        std::initializer_list<Pass> passes;
    } rows[] = {
        {"engraved", SpecialEffect::Engraved, false, ButtonType::DoubleBevel,
         {{1, 1, 0xA8A8A8},
          {-1, -1, 0x585858},
          {0, 0, 0x000001}}},
        {"embossed", SpecialEffect::Embossed, false, ButtonType::DoubleBevel,
         {{1, 1, 0x585858},
          {-1, -1, 0xA8A8A8},
          {0, 0, 0x000001}}},
        {"shadowed", SpecialEffect::Shadowed, false, ButtonType::DoubleBevel, {{1, 1, 0x585858}, {0, 0, 0x000001}}},
        {"shadowed beyond the list", static_cast<SpecialEffect>(9), false, ButtonType::DoubleBevel,
         {{1, 1, 0x585858},
          {0, 0, 0x000001}}},
        {"engraved, soft: halved to 20", SpecialEffect::Engraved, true, ButtonType::DoubleBevel,
         {{1, 1, 0x949494},
          {-1, -1, 0x6C6C6C},
          {0, 0, 0x000001}}},
        // The gradient looks take brightFaceColor 0xB0B0B0 as the base.
        {"engraved on a shaded panel", SpecialEffect::Engraved, false, ButtonType::ShadedPanel,
         {{1, 1, 0xD8D8D8},
          {-1, -1, 0x888888},
          {0, 0, 0x000001}}},
        {"none", SpecialEffect::NoEffect, false, ButtonType::DoubleBevel, {{0, 0, 0x000001}}},
        {"negative", static_cast<SpecialEffect>(-1), false, ButtonType::DoubleBevel, {{0, 0, 0x000001}}},
    };
    // clang-format on
    for (const Row& r : rows) {
        ButtonState s = Laid(QStringLiteral("Ping"), r.type);
        s.props.specialEffect = r.effect;
        s.props.softBevel = r.soft;
        Surface got = Face(100, 30);
        DrawCaption(got, s, s.layout, CaptionState::Normal);
        EXPECT_TRUE(SameImage(got, Expected(s, s.layout.captionRect, r.passes))) << r.name;
    }
    ButtonState s = Laid(QStringLiteral("Ping"));
    s.props.specialEffect = SpecialEffect::Engraved;
    Surface got = Face(100, 30);
    DrawCaption(got, s, s.layout, CaptionState::Normal);
    EXPECT_FALSE(PixelsOf(got, 0xA8A8A8).empty());
    EXPECT_FALSE(PixelsOf(got, 0x585858).empty());
}

TEST(DrawCaptionEffect, HotHighlightHoverTakesThePaleSelectionColour)
{
    ButtonState s = Laid(QStringLiteral("Ping"), ButtonType::HotHighlight);
    s.props.specialEffect = SpecialEffect::Shadowed;
    s.hovering = true;
    s.lastState = LookState::Up;
    Surface got = Face(100, 30);
    DrawCaption(got, s, s.layout, CaptionState::Hover);
    // selectLightColor 0xD1ADAD less 40 per channel.
    EXPECT_TRUE(SameImage(got, Expected(s, s.layout.captionRect, {{1, 1, 0xA98585}, {0, 0, 0x000002}})));
    s.props.colorScheme = ColorScheme::CustomColors;
    Surface custom = Face(100, 30);
    DrawCaption(custom, s, s.layout, CaptionState::Hover);
    EXPECT_TRUE(SameImage(custom, Expected(s, s.layout.captionRect, {{1, 1, 0x585858}, {0, 0, 0x000002}})));
}

TEST(DrawCaption, AmpersandsFollowThePrefixRule)
{
    // "R&&D" shows "R&D" with nothing underlined.
    ButtonState s = Laid(QStringLiteral("R&&D"));
    Surface got = Face(100, 30);
    DrawCaption(got, s, s.layout, CaptionState::Normal);
    Surface literal = Face(100, 30);
    literal.SetTextColor(s.colors.textColor);
    literal.DrawText(QStringLiteral("R&D"), s.layout.captionRect, kShown | kTextNoPrefix);
    EXPECT_TRUE(SameImage(got, literal));

    // "&xy" is "xy" with an underline under the x only.
    ButtonState marked = Laid(QStringLiteral("&xy"));
    ButtonState plain = Laid(QStringLiteral("xy"));
    ASSERT_EQ(marked.layout.captionRect, plain.layout.captionRect);
    Surface a = Face(100, 30), b = Face(100, 30);
    DrawCaption(a, marked, marked.layout, CaptionState::Normal);
    DrawCaption(b, plain, plain.layout, CaptionState::Normal);
    const auto withMark = PixelsOf(a, 0x000001);
    const auto without = PixelsOf(b, 0x000001);
    std::set<Pixel> extra;
    for (auto p : withMark)
        if (!without.count(p))
            extra.insert(p);
    ASSERT_FALSE(extra.empty()) << "an underline";
    const Rect line = BoundsOf(extra);
    const int xLeft = plain.layout.captionRect.left;
    EXPECT_GE(line.left, xLeft);
    EXPECT_LE(line.right, xLeft + Measured(QStringLiteral("x")).width);
    EXPECT_LE(line.Height(), 2) << "a line, not a glyph";
    for (auto p : without)
        EXPECT_TRUE(withMark.count(p)) << "the ampersand itself is not shown";
}

// Decision: the caption is not clipped to its rectangle. The measured
// rectangle already holds the text, so clipping would cut nothing but
// overhangs; a word wider than the button widens captionRect and is drawn
// whole, cut only by the surface's own edge.
TEST(DrawCaption, AWordWiderThanTheButtonIsDrawnAcrossItsWidenedRectangle)
{
    const QString word(30, QLatin1Char('W'));
    ButtonState s = ButtonWith(word, 60, 30);
    s.props.picturePosition = PicturePosition::PictureBehind;
    s.layout = CalcTextRects(s, CaptionFont());
    ASSERT_LT(s.layout.captionRect.left, 1);
    ASSERT_GT(s.layout.captionRect.right, 58);
    Surface got = Face(60, 30);
    DrawCaption(got, s, s.layout, CaptionState::Normal);
    const Rect inked = BoundsOf(PixelsOf(got, 0x000001));
    // Glyphs of a clipped caption would stop at the measuring rectangle, 1 to 58.
    EXPECT_LE(inked.left, 1);
    EXPECT_EQ(inked.right, 60) << "ink up to the surface's right edge";
}

// Captions no form would hold, on a 40 x 12 button: nothing to show leaves
// the face as it was in every state; one word far wider than the button is
// centred on it and cut at both edges; thousands of short words wrap inside
// the measuring width (1 to 39) however tall the block grows.
TEST(DrawCaption, BadCaptionsAreCutAtTheSurface)
{
    // clang-format off
    for (const QString& caption : {QString(), QStringLiteral("&")}) {
        ButtonState s = ButtonWith(caption, 40, 12);
        s.props.specialEffect = SpecialEffect::Embossed;
        s.layout = CalcTextRects(s, CaptionFont());
        for (int32_t state = 0; state <= 7; ++state) {
            Surface got = Face(40, 12);
            DrawCaption(got, s, s.layout, static_cast<CaptionState>(state));
            EXPECT_TRUE(SameImage(got, Face(40, 12))) << "'" << caption.toStdString() << "' state " << state;
        }
    }
    const struct {
        const char* name;
        QString caption;
        Rect inkWithin;  // the ink's bounds lie inside
        Rect inkCovers;  // and reach at least this far
    } rows[] = {
        {"one wide word", QString(10000, QLatin1Char('m')), Rect{0, 0, 40, 12}, Rect{0, 5, 40, 6}},
        {"many words", QStringLiteral("go ").repeated(3334), Rect{1, 0, 39, 12}, Rect{10, 5, 30, 6}},
    };
    // clang-format on
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        ButtonState s = ButtonWith(r.caption, 40, 12);
        s.layout = CalcTextRects(s, CaptionFont());
        Surface got = Face(40, 12);
        DrawCaption(got, s, s.layout, CaptionState::Normal);
        const Rect inked = BoundsOf(PixelsOf(got, 0x000001));
        EXPECT_GE(inked.left, r.inkWithin.left);
        EXPECT_LE(inked.right, r.inkWithin.right);
        EXPECT_LE(inked.left, r.inkCovers.left);
        EXPECT_GE(inked.right, r.inkCovers.right);
        EXPECT_LE(inked.top, r.inkCovers.top);
        EXPECT_GE(inked.bottom, r.inkCovers.bottom);
    }
}
