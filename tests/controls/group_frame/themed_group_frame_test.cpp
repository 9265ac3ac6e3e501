// The themed look through the running style: geometry kept, keyboard cues.
#include "controls/group_frame/draw_group_frame.h"
#include "frame_top.h"
#include "platform/bag/font_object.h"

#include <QProxyStyle>
#include <QStyleFactory>

#include <memory>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Background colour used both to fill the surface and as its back colour, so untouched pixels
// equal it.
constexpr ColorValue kBack = Rgb(0xC0, 0xC8, 0xD0);

// The running style with the always-underline setting forced either way.
class CueStyle : public QProxyStyle {
public:
    // The proxy takes the fusion style as its base and answers only the underline hint itself.
    explicit CueStyle(bool showCues) : QProxyStyle(QStyleFactory::create(QStringLiteral("fusion"))), cues(showCues) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* ret) const override
    {
        if (hint == SH_UnderlineShortcut) {
            return cues ? 1 : 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }

private:
    bool cues;
};

// Draws a themed frame on a 120 by 50 surface. The red text colour lets a test check that the
// style, not the surface, picks the caption's colour.
Surface Draw(const QStyle& style, const QString& caption, int16_t appearance = 1)
{
    Surface s(120, 50, kBack);
    s.SetBackColor(kBack);
    s.SetTextColor(Rgb(255, 0, 0));
    s.SetFont(FontObject::Make(QStringLiteral("MS Sans Serif"), 8.25)->ToQFont());
    GroupFrameState st;
    st.caption = caption;
    st.appearance = appearance;
    // Themed with an explicit style, so the result does not depend on the application's style.
    st.themed = true;
    st.style = &style;
    DrawGroupFrame(s, st);
    return s;
}

TEST(ThemedGroupFrame, AccessKeyUnderlinedOnlyWithKeyboardCues)
{
    const CueStyle on(true);
    const CueStyle off(false);
    // With cues on, the & marker must draw an underline that changes the image.
    EXPECT_NE(Draw(on, QStringLiteral("&Ping")).Image(), Draw(on, QStringLiteral("Ping")).Image());
    // With cues off, "&Ping" must draw exactly like "Ping".
    EXPECT_EQ(Draw(off, QStringLiteral("&Ping")).Image(), Draw(off, QStringLiteral("Ping")).Image());
}

TEST(ThemedGroupFrame, KeepsTheGeometryAndIgnoresAppearanceAndForeColor)
{
    const CueStyle style(true);
    const Surface s = Draw(style, QStringLiteral("Ping"));
    const TextSize size = s.TextExtent(QStringLiteral("Ping"));
    // The expected top edge comes from the caption height, e.g. 15 gives row 8.
    const int t = test::FrameTopFor(size.height);
    EXPECT_EQ(s.GetPixel(100, t - 1), kBack) << "nothing above the top edge";
    EXPECT_NE(s.GetPixel(100, t), kBack) << "top edge at half the caption height";
    // The caption's gap in the top edge includes x = 7.
    EXPECT_EQ(s.GetPixel(7, t), kBack) << "gap from x = 7";
    EXPECT_EQ(s.GetPixel(60, 30), kBack) << "the inside is the background";
    // Checks every pixel of the 120 by 50 surface.
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 120; ++x) {
            ASSERT_NE(s.GetPixel(x, y), Rgb(255, 0, 0)) << "the caption's colour is the style's";
        }
    }
    // Appearance 0 must give the same image as the default 1.
    EXPECT_EQ(Draw(style, QStringLiteral("Ping"), 0).Image(), s.Image());
}

}  // namespace
}  // namespace quorvane
