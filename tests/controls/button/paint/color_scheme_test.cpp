/*
 * Drives DeriveWorkingColors through one table row per scheme and bevel setting. Each row fills a
 * ColorSchemeInputs, and the test compares all twelve WorkingColors members one by one so that a
 * failure names the member that differs. The system palette comes from DistinctPalette, whose
 * colours all differ, so each expected value shows which system colour or derived shade the scheme
 * picked.
 */
#include "controls/button/paint/color_scheme.h"

#include "tests/support/test_palette.h"

#include <QColor>

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// Every system colour the schemes read is distinct, so a mix-up shows.
using quorvane::test::DistinctPalette;

// One case: the colour properties and parent colours fed in, plus the expected result. Scheme and
// type are kept as plain integers so that values outside the enumerations, such as schemes 0 and
// 5, can be written.
struct Row {
    const char* name;
    int32_t scheme;
    ColorValue back, backOver, fore, foreOver, mask;
    bool soft;
    int32_t type;
    ColorValue parentBack, parentText;
    // face, faceOver, light, highlight, shadow, darkShadow, text, textOver,
    // select, selectLight, mask, brightFace
    WorkingColors out;
};

// Builds WorkingColors in the member order of its braced initialiser, the same order as the column
// comment in Row, so that table rows stay readable.
WorkingColors W(ColorValue face, ColorValue faceOver, ColorValue light, ColorValue highlight, ColorValue shadow,
                ColorValue darkShadow, ColorValue text, ColorValue textOver, ColorValue select, ColorValue selectLight,
                ColorValue mask, ColorValue bright)
{
    return {face, faceOver, light, highlight, shadow, darkShadow, text, textOver, select, selectLight, mask, bright};
}

// Expected result of the system scheme with DistinctPalette and no soft bevel. The bright face
// 0x605040 is the face 0x302010 raised by 48 per channel; the soft-bevel row raises it by 24
// instead, to 0x483828.
const WorkingColors kSystem = W(0x302010, 0x302010, 0x352515, 0x332313, 0x312111, 0x342414, 0x322212, 0x322212,
                                0x362616, 0xC0BBB6, 0xC0C0C0, 0x605040);

}  // namespace

// Custom grey 0x808080 shows the shifts: light +31 (0x9F), highlight +47 (0xAF), shadow -64 (0x40)
// and bright +48 (0xB0), and soft halves these to +15, +23, -32 and +24. Rounded gradient (type 3)
// moves the bright face's blue by the blue rule, 128 + 128 * 48 / 192 = 160 = 0xA0. The container
// scheme takes face and text from parentBack and parentText but keeps the system selection
// colours.
TEST(DeriveWorkingColors, SchemeTable)
{
    // clang-format off
    const Row rows[] = {
        {"system ignores the colour properties", 1, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xC0C0C0, false, 2, 0, 0, kSystem},
        {"scheme 0 acts as system", 0, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xC0C0C0, false, 2, 0, 0, kSystem},
        {"scheme 5 acts as system", 5, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xC0C0C0, false, 2, 0, 0, kSystem},
        {"system with soft bevel: only the bright face moves", 1, 0, 0, 0, 0, 0xC0C0C0, true, 2, 0, 0, W(0x302010, 0x302010, 0x352515, 0x332313, 0x312111, 0x342414, 0x322212, 0x322212, 0x362616, 0xC0BBB6, 0xC0C0C0, 0x483828)},
        {"custom grey", 2, 0x808080, 0x00FF00, 0x0000FF, 0x123456, 0x8000000F, false, 2, 0, 0, W(0x808080, 0x00FF00, 0x9F9F9F, 0xAFAFAF, 0x404040, 0x000000, 0x0000FF, 0x123456, 0x000000, 0x808080, 0x302010, 0xB0B0B0)},
        {"custom grey, rounded gradient", 2, 0x808080, 0x808080, 0, 0, 0xC0C0C0, false, 3, 0, 0, W(0x808080, 0x808080, 0x9F9F9F, 0xAFAFAF, 0x404040, 0x000000, 0, 0, 0x000000, 0x808080, 0xC0C0C0, 0xA0B0B0)},
        {"custom grey, soft", 2, 0x808080, 0x808080, 0, 0, 0xC0C0C0, true, 2, 0, 0, W(0x808080, 0x808080, 0x8F8F8F, 0x979797, 0x606060, 0x202020, 0, 0, 0x404040, 0x808080, 0xC0C0C0, 0x989898)},
        {"custom grey, soft, rounded gradient", 2, 0x808080, 0x808080, 0, 0, 0xC0C0C0, true, 3, 0, 0, W(0x808080, 0x808080, 0x8F8F8F, 0x979797, 0x606060, 0x202020, 0, 0, 0x404040, 0x808080, 0xC0C0C0, 0x909898)},
        {"custom with a system back colour, untranslatable fore colour", 2, 0x8000000F, 0x8000000F, 0x01000005, 0x80000012, 0xC0C0C0, false, 2, 0, 0, W(0x302010, 0x302010, 0x4F3F2F, 0x5F4F3F, 0x000000, 0x000000, 0x000000, 0x322212, 0x000000, 0x302010, 0xC0C0C0, 0x605040)},
        {"classic palette, rounded gradient", 3, 0x0000FF, 0x00FF00, 0xFF0000, 0, 0xFF00FF, false, 3, 0, 0, W(0xC0C0C0, 0xC0C0C0, 0xDFDFDF, 0xFFFFFF, 0x808080, 0x000000, 0x000000, 0x000000, 0x800000, 0xD1ADAD, 0xFF00FF, 0xF0F0F0)},
        {"classic palette, soft", 3, 0, 0, 0, 0, 0xC0C0C0, true, 2, 0, 0, W(0xC0C0C0, 0xC0C0C0, 0xDFDFDF, 0xFFFFFF, 0x808080, 0x000000, 0x000000, 0x000000, 0x800000, 0xD1ADAD, 0xC0C0C0, 0xD8D8D8)},
        {"container", 4, 0x0000FF, 0, 0, 0, 0xC0C0C0, false, 2, 0x808080, 0x0000FF, W(0x808080, 0x808080, 0x9F9F9F, 0xAFAFAF, 0x404040, 0x000000, 0x0000FF, 0x0000FF, 0x362616, 0xC0BBB6, 0xC0C0C0, 0xB0B0B0)},
        {"container, soft", 4, 0, 0, 0, 0, 0xC0C0C0, true, 2, 0x808080, 0x0000FF, W(0x808080, 0x808080, 0x8F8F8F, 0x979797, 0x606060, 0x202020, 0x0000FF, 0x0000FF, 0x362616, 0xC0BBB6, 0xC0C0C0, 0x989898)},
    };
    // clang-format on
    for (const Row& r : rows) {
        ColorSchemeInputs in;
        in.scheme = static_cast<ColorScheme>(r.scheme);
        in.backColor = r.back;
        in.backOver = r.backOver;
        in.foreColor = r.fore;
        in.foreOver = r.foreOver;
        // In the custom grey row the mask 0x8000000F comes out as the palette face 0x302010, so
        // system colour values are translated in maskRGB too. In the row with a system back
        // colour, the translated face 0x302010 minus 64 clamps every channel of the shadow to 0.
        in.maskColor = r.mask;
        in.softBevel = r.soft;
        in.buttonType = static_cast<ButtonType>(r.type);
        in.system = DistinctPalette();
        in.parentBack = r.parentBack;
        in.parentText = r.parentText;
        const WorkingColors w = DeriveWorkingColors(in);
        SCOPED_TRACE(r.name);
        EXPECT_EQ(w.faceColor, r.out.faceColor);
        EXPECT_EQ(w.faceOverColor, r.out.faceOverColor);
        EXPECT_EQ(w.lightColor, r.out.lightColor);
        EXPECT_EQ(w.highlightColor, r.out.highlightColor);
        EXPECT_EQ(w.shadowColor, r.out.shadowColor);
        EXPECT_EQ(w.darkShadowColor, r.out.darkShadowColor);
        EXPECT_EQ(w.textColor, r.out.textColor);
        EXPECT_EQ(w.textOverColor, r.out.textOverColor);
        EXPECT_EQ(w.selectColor, r.out.selectColor);
        EXPECT_EQ(w.selectLightColor, r.out.selectLightColor);
        EXPECT_EQ(w.maskRGB, r.out.maskRGB);
        EXPECT_EQ(w.brightFaceColor, r.out.brightFaceColor);
    }
}
