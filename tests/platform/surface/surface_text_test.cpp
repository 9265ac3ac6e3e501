/*
 * Checks Surface text drawing against QFontMetrics at DpiReference and against QPainter output.
 * Faces are mapped and drawn without antialiasing. Extents and CalcRect sizes match the metrics.
 * Blocks start at the top of the rectangle, and wrapped lines stack by line height. Access-key
 * markers become underlines. Disabled text is drawn twice for the embossed look. Glyphs drawn from
 * TextLayoutCache's kept ink give the same pixels as a direct painter draw. Most tests draw
 * through Draw, which starts from a fresh white surface with the caption font and ink colour.
 */
#include "platform/surface/fonts.h"
#include "platform/surface/surface.h"
#include "platform/surface/text_layout_cache.h"
#include "tests/support/pixel_helpers.h"
#include "tests/support/scopes.h"
#include "tests/support/test_palette.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using pixels::Pixel;
using pixels::PixelsNot;
using pixels::PixelsOf;
using pixels::Shifted;

constexpr ColorValue kWhite = Rgb(255, 255, 255);
constexpr ColorValue kInk = Rgb(0, 0, 128);

QFont CaptionFont()
{
    return ControlFont(QStringLiteral("MS Sans Serif"), 8);
}

QFontMetrics Metrics(const QFont& font)
{
    // Measured at DpiReference, so expected sizes use the same resolution as the Surface under
    // test.
    return QFontMetrics(font, DpiReference());
}

Surface Draw(const QString& text, const Rect& r, TextFlags flags, int w = 200, int h = 60)
{
    Surface s(w, h, kWhite);
    s.SetFont(CaptionFont());
    s.SetTextColor(kInk);
    s.DrawText(text, r, flags);
    return s;
}

TEST(SurfaceFont, MapsTheStoredFaceNamesAndDrawsWithoutAntialiasing)
{
    // clang-format off
    const struct {
        const char* stored;
        const char* drawn;
    } faces[] = {
        {"ms sans serif", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {" Tahoma ", "Liberation Sans"},
        {"Verdana", "DejaVu Sans"},
        {"times new roman", "Liberation Serif"},
        {"Courier New\t", "Liberation Mono"},
        {"Liberation Mono", "Liberation Mono"},
        {" Sans ", " Sans "},
    };
    // clang-format on
    for (const auto& f : faces)
        EXPECT_EQ(MapFontFamily(QString::fromLatin1(f.stored)), QString::fromLatin1(f.drawn)) << f.stored;
    // The caption font resolves to the mapped family and carries NoAntialias.
    EXPECT_EQ(QFontInfo(CaptionFont()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(CaptionFont().styleStrategy() & QFont::NoAntialias);

    Surface s(200, 40, kWhite);
    // Lookup ignores case and surrounding whitespace. A name with no mapping comes back as given,
    // spaces included.
    QFont plain(QStringLiteral("Verdana"));  // SetFont maps and strips antialiasing
    plain.setPointSize(10);
    s.SetFont(plain);
    EXPECT_EQ(s.Font().families().value(0), QStringLiteral("DejaVu Sans"));
    s.SetTextColor(kInk);
    s.DrawText(QStringLiteral("Wavy Oval gg"), Rect{2, 2, 198, 38}, kTextLeft);
    EXPECT_GT(PixelsOf(s, kInk).size(), 50u);
    // Only ink and white pixels appear, so no antialiasing blends were drawn.
    EXPECT_EQ(PixelsOf(s, kInk).size() + PixelsOf(s, kWhite).size(), size_t(200 * 40));  // two colours only
}

TEST(SurfaceText, ExtentMatchesFontMetrics)
{
    Surface s(10, 10, kWhite);
    s.SetFont(CaptionFont());
    const QFontMetrics m = Metrics(CaptionFont());
    for (const QString& text : {QStringLiteral("Ping"), QStringLiteral("A"), QStringLiteral(" "), QString(),
                                QStringLiteral("Rock A Roll"), QStringLiteral("&File")}) {
        // The marker in "&File" is measured as a literal character; TextExtent does no prefix
        // processing.
        EXPECT_EQ(s.TextExtent(text), (TextSize{m.horizontalAdvance(text), m.height()})) << text.toStdString();
    }
    EXPECT_EQ(s.TextExtent(QStringLiteral("&&")).width, m.horizontalAdvance(QStringLiteral("&&")));  // literal
}

TEST(SurfaceText, BlockStartsAtTheTopAndLinesAreLeftOrCentred)
{
    const QString text = QStringLiteral("Trace Route");
    const QFontMetrics m = Metrics(CaptionFont());
    const Rect r{20, 10, 180, 50};
    const auto left = PixelsOf(Draw(text, r, kTextLeft), kInk);
    const auto centred = PixelsOf(Draw(text, r, kTextCenter), kInk);
    ASSERT_FALSE(left.empty());

    const Rect ink = pixels::BoundsOf(left);
    EXPECT_GE(ink.left, r.left);
    EXPECT_LE(ink.left, r.left + 2);
    EXPECT_LE(ink.right, r.left + m.horizontalAdvance(text) + 1);
    EXPECT_GE(ink.top, r.top);
    EXPECT_LE(ink.bottom, r.top + m.height());
    // The ink starts at most one pixel below the cap line, so the block sits at the top of the
    // 40-pixel-high rectangle.
    EXPECT_LE(ink.top, r.top + m.ascent() - m.capHeight() + 1);  // not centred vertically

    // Integer half of the free width. The centred ink must equal the left-aligned ink moved by
    // exactly this much.
    const int shift = (r.right - r.left - m.horizontalAdvance(text)) / 2;
    EXPECT_EQ(centred, Shifted(left, shift, 0));
}

TEST(SurfaceText, AccessKeyIsUnderlinedAndItsMarkerHidden)
{
    const QFontMetrics m = Metrics(CaptionFont());
    const Rect r{10, 5, 190, 40};
    const Surface marked = Draw(QStringLiteral("&Ping"), r, kTextLeft);
    const Surface plain = Draw(QStringLiteral("Ping"), r, kTextLeft | kTextNoPrefix);

    // The only difference is the underline: below the baseline, under P.
    std::set<Pixel> diff;
    for (int y = 0; y < marked.Height(); ++y)
        for (int x = 0; x < marked.Width(); ++x)
            if (marked.GetPixel(x, y) != plain.GetPixel(x, y)) {
                diff.insert({x, y});
                EXPECT_EQ(marked.GetPixel(x, y), kInk);
            }
    ASSERT_FALSE(diff.empty());
    const Rect line = pixels::BoundsOf(diff);
    // The underline runs from r.left for the width of 'P' and lies below the ascent.
    EXPECT_EQ(line.left, r.left);
    EXPECT_EQ(line.right, r.left + m.horizontalAdvance(QLatin1Char('P')));
    EXPECT_GE(line.top, r.top + m.ascent());
    EXPECT_LT(line.bottom, r.top + m.height() + 1);

    // A key in the middle of a centred caption.
    const Surface mid = Draw(QStringLiteral("Tr&ace"), r, kTextCenter);
    const Surface midPlain = Draw(QStringLiteral("Trace"), r, kTextCenter | kTextNoPrefix);
    std::set<Pixel> midDiff;
    for (int y = 0; y < mid.Height(); ++y)
        for (int x = 0; x < mid.Width(); ++x)
            if (mid.GetPixel(x, y) != midPlain.GetPixel(x, y))
                midDiff.insert({x, y});
    // The same centring start as the line itself, so the underline must cover exactly the advance
    // of 'a' within "Trace".
    const int start = r.left + (r.right - r.left - m.horizontalAdvance(QStringLiteral("Trace"))) / 2;
    ASSERT_FALSE(midDiff.empty());
    EXPECT_EQ(pixels::BoundsOf(midDiff).left, start + m.horizontalAdvance(QStringLiteral("Tr")));
    EXPECT_EQ(pixels::BoundsOf(midDiff).right, start + m.horizontalAdvance(QStringLiteral("Tra")));
}

TEST(SurfaceText, PrefixVariantsShowTheSameGlyphs)
{
    const Rect r{10, 5, 190, 40};
    // clang-format off
    struct Case {
        const char* name;
        QString text;
        TextFlags flags;
        QString same;  // drawn literally
    } cases[] = {
        {"doubled ampersand", QStringLiteral("Rock && Roll"), kTextLeft, QStringLiteral("Rock & Roll")},
        {"hidden prefix", QStringLiteral("&Ping"), kTextHidePrefix, QStringLiteral("Ping")},
        {"trailing marker", QStringLiteral("Ping&"), kTextLeft, QStringLiteral("Ping")},
        {"doubled at the end", QStringLiteral("A&&"), kTextCenter, QStringLiteral("A&")},
        {"no prefix", QStringLiteral("A&B"), kTextNoPrefix, QStringLiteral("A&B")},
    };
    // clang-format on
    for (const Case& c : cases) {
        const Surface got = Draw(c.text, r, c.flags);
        // The reference drops prefix processing but keeps the same alignment bit.
        const Surface want = Draw(c.same, r, (c.flags & kTextCenter) | kTextNoPrefix);
        EXPECT_EQ(got.Image(), want.Image()) << c.name;
        EXPECT_FALSE(PixelsOf(got, kInk).empty()) << c.name;
    }
    // Trace: "&a" shows a, underlined at 0; "&&" shows & at 1; b sits at 2; "&c" shows c,
    // underlined at 3; the trailing "&" is dropped.
    const PrefixedText p = ApplyPrefix(QStringLiteral("&a&&b&c&"), kTextLeft);
    EXPECT_EQ(p.shown, QStringLiteral("a&bc"));
    EXPECT_EQ(p.underlined, (std::vector<int>{0, 3}));
}

TEST(SurfaceText, CalcRectMeasuresWithoutDrawing)
{
    const QFontMetrics m = Metrics(CaptionFont());
    Surface s(200, 100, kWhite);
    s.SetFont(CaptionFont());
    s.SetTextColor(kInk);

    const Rect one = s.DrawText(QStringLiteral("&Ping"), Rect{5, 7, 150, 90}, kTextCalcRect | kTextWordWrap);
    // CalcRect keeps left and top, and measures the shown text, so the marker adds no width.
    EXPECT_EQ(one, (Rect{5, 7, 5 + m.horizontalAdvance(QStringLiteral("Ping")), 7 + m.height()}));

    // Wraps at word boundaries; trailing spaces of a wrapped line do not count.
    const int widest =
        std::max(m.horizontalAdvance(QStringLiteral("alpha beta")), m.horizontalAdvance(QStringLiteral("gamma delta")));
    const Rect wrapped =
        s.DrawText(QStringLiteral("alpha beta gamma delta"), Rect{1, 1, 3 + widest, 90}, kTextCalcRect | kTextWordWrap);
    EXPECT_EQ(wrapped.Height(), 2 * m.height());
    EXPECT_EQ(wrapped.Width(), widest);

    // A word longer than the width widens the rectangle.
    const Rect wide = s.DrawText(QStringLiteral("Extraordinarily"), Rect{1, 1, 21, 90}, kTextCalcRect | kTextWordWrap);
    EXPECT_EQ(wide.right, 1 + m.horizontalAdvance(QStringLiteral("Extraordinarily")));
    EXPECT_EQ(wide.Height(), m.height());

    // Line breaks in the text break lines unless told otherwise.
    EXPECT_EQ(s.DrawText(QStringLiteral("a\r\nb\nc"), Rect{0, 0, 100, 100}, kTextCalcRect).Height(), 3 * m.height());
    EXPECT_EQ(s.DrawText(QStringLiteral("a\r\nb"), Rect{0, 0, 100, 100}, kTextCalcRect | kTextSingleLine).Height(),
              m.height());
    EXPECT_TRUE(PixelsOf(s, kInk).empty());
}

TEST(SurfaceText, WrappedLinesStackFromTheTop)
{
    const QFontMetrics m = Metrics(CaptionFont());
    const int width = m.horizontalAdvance(QStringLiteral("Trace")) + 4;
    const Rect r{10, 3, 10 + width, 57};
    const Surface s = Draw(QStringLiteral("Trace Trace"), r, kTextWordWrap);
    const Surface first = Draw(QStringLiteral("Trace"), r, kTextWordWrap);
    std::set<Pixel> firstInk = PixelsOf(first, kInk);
    std::set<Pixel> expected = firstInk;
    // The second line must be the first one's pixels moved down by exactly one line height.
    for (const Pixel& p : Shifted(firstInk, 0, m.height()))
        expected.insert(p);
    EXPECT_EQ(PixelsOf(s, kInk), expected);
}

TEST(SurfaceText, DisabledTextIsEmbossed)
{
    // Distinct light and shadow colours, so each copy can be told apart.
    const test::PaletteScope palette(test::DistinctPalette());
    constexpr ColorValue light = Rgb(0x13, 0x23, 0x33);
    constexpr ColorValue shadow = Rgb(0x11, 0x21, 0x31);

    const Rect r{10, 5, 190, 40};
    const auto ink = PixelsOf(Draw(QStringLiteral("&Stop"), r, kTextCenter), kInk);
    const Surface s = Draw(QStringLiteral("&Stop"), r, kTextCenter | kTextDisabled);

    // The shadow copy sits where the ink would be. The light copy is shifted by (1,1) and shows
    // only where the shadow does not cover it.
    std::set<Pixel> expectedLight = Shifted(ink, 1, 1);
    for (const Pixel& p : ink)
        expectedLight.erase(p);
    EXPECT_EQ(PixelsOf(s, shadow), ink);
    EXPECT_EQ(PixelsOf(s, light), expectedLight);
    EXPECT_EQ(PixelsNot(s, kWhite).size(), ink.size() + expectedLight.size());
}

TEST(SurfaceText, EmptyLongAndFarAwayTextsAreSafe)
{
    const QFontMetrics m = Metrics(CaptionFont());
    Surface s(100, 40, kWhite);
    s.SetFont(CaptionFont());
    s.SetTextColor(kInk);
    // Empty text measures zero wide but one line tall.
    EXPECT_EQ(s.DrawText(QString(), Rect{3, 4, 50, 30}, kTextCalcRect), (Rect{3, 4, 3, 4 + m.height()}));
    s.DrawText(QString(), Rect{3, 4, 50, 30}, kTextCenter);
    // A lone marker shows nothing.
    s.DrawText(QStringLiteral("&"), Rect{3, 4, 50, 30}, kTextCenter);
    EXPECT_TRUE(PixelsOf(s, kInk).empty());

    const QString longText = QString(10000, QLatin1Char('W'));
    const Rect single = s.DrawText(longText, Rect{0, 0, 100, 40}, kTextCalcRect);
    EXPECT_EQ(single.Width(), m.horizontalAdvance(longText));
    s.DrawText(longText, Rect{0, 0, 100, 40}, kTextCenter);
    // 10000 W's overhang both sides of the centred rectangle, yet the clipped middle still shows
    // ink.
    EXPECT_FALSE(PixelsOf(s, kInk).empty());  // overhangs both sides, clipped

    QString words;
    for (int i = 0; i < 2000; ++i)
        words += QStringLiteral("word ");
    const Rect block = s.DrawText(words, Rect{0, 0, 100, 40}, kTextCalcRect | kTextWordWrap);
    EXPECT_GT(block.Height(), 100 * m.height());
    s.DrawText(words, Rect{0, 0, 100, 40}, kTextWordWrap | kTextCenter);

    Surface far(50, 20, kWhite);
    far.SetTextColor(kInk);
    // This surface never calls SetFont. All three rectangles lie off the surface or leave "&Far"
    // off it, so nothing may be painted.
    far.DrawText(QStringLiteral("&Far"), Rect{INT32_MAX - 5, INT32_MAX - 5, INT32_MAX, INT32_MAX}, kTextCenter);
    far.DrawText(QStringLiteral("&Far"), Rect{INT32_MIN, INT32_MIN, INT32_MIN + 9, INT32_MIN + 9}, kTextLeft);
    far.DrawText(QStringLiteral("&Far"), Rect{-1000000, 2, 1000000, 20}, kTextLeft);
    EXPECT_TRUE(PixelsOf(far, kInk).empty());
}

// Glyphs are drawn from their rendered ink after the first draw; every
// pixel must be the painter's, wherever the line lands (clipped at any
// edge too), in any face.
TEST(SurfaceText, KeptInkGivesThePaintersPixels)
{
    struct Case {
        const char* name;
        QFont font;
        QString text;
        Rect r;
        TextFlags flags;
    };
    // clang-format off
    const Case cases[] = {
        {"plain", CaptionFont(), QStringLiteral("Ping This Address"), Rect{4, 3, 190, 40}, kTextLeft},
        {"wrapped, centred", CaptionFont(), QStringLiteral("Trace the route to a host"), Rect{20, 2, 90, 58}, kTextCenter | kTextWordWrap},
        {"cut at left and top", CaptionFont(), QStringLiteral("Wavy gg"), Rect{-9, -6, 60, 30}, kTextLeft},
        {"cut at right and bottom", CaptionFont(), QStringLiteral("Wavy gg"), Rect{180, 52, 260, 80}, kTextLeft},
        {"bold italic overhang", ControlFont(QStringLiteral("Verdana"), 14, true, true), QStringLiteral("fjord W"), Rect{3, 1, 200, 60}, kTextLeft},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Surface s(200, 60, Rgb(10, 120, 200));
        s.SetFont(c.font);
        s.SetTextColor(kInk);
        s.DrawText(c.text, c.r, c.flags);
        const QImage firstDraw = s.Image();
        // Wiped first, so that the kept ink alone makes the second draw's pixels.
        s.FillRect(s.Bounds(), Rgb(10, 120, 200));
        ASSERT_TRUE(PixelsOf(s, kInk).empty());
        s.DrawText(c.text, c.r, c.flags);

        QImage expected = Surface(200, 60, Rgb(10, 120, 200)).Image();
        // The expected image uses the same layout, drawn straight with QPainter. Each line is
        // moved right by half its free width when centred and placed at r.top plus the line's top.
        const TextBlock block = TextLayoutCache::Layout(c.text, s.Font(), c.r.Width(), c.flags, DpiReference());
        {
            QPainter painter(&expected);
            // Antialiasing is off to match Surface's non-antialiased fonts. The pen colour equals
            // kInk.
            painter.setRenderHint(QPainter::TextAntialiasing, false);
            painter.setPen(QColor(0, 0, 128));
            for (const TextLine& line : block.lines) {
                const int x = c.r.left + ((c.flags & kTextCenter) ? (c.r.Width() - line.width) / 2 : 0);
                for (const QGlyphRun& run : line.runs)
                    painter.drawGlyphRun(QPointF(x, c.r.top + line.top), run);
            }
        }
        ASSERT_EQ(s.Image().size(), expected.size());
        // Both the first draw and the draw from kept ink must match the painter exactly, even when
        // the text is clipped at an edge.
        EXPECT_TRUE(firstDraw == expected) << "the first draw";
        EXPECT_TRUE(s.Image() == expected) << "the draw from the kept ink";
        EXPECT_GT(PixelsOf(s, kInk).size(), 10u);
    }
}

}  // namespace
}  // namespace quorvane
