// The pictures compiled into the program: sizes, the menu under its hot
// areas, the small pictures the buttons compose over a mask colour, the
// cursor's hot spot and the window icon.
#include "app/resources/pictures.h"

#include "generators/pictures/fonts.h"
#include "generators/pictures/palette.h"
#include "generators/pictures/splash.h"

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include <set>

#include <gtest/gtest.h>

namespace quorvane::pictures {
namespace {

// Converts to ARGB32 so that pixel() always carries alpha and compares directly with the palette's
// QRgb constants, whatever format is stored.
QImage Load(const QString& path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}
// Lets the char* path constants be passed as they are.
QImage Load(const char* path)
{
    return Load(QString::fromLatin1(path));
}

// Each QImage is built straight from its path without conversion, since only the size is compared.
TEST(Pictures, EachHasItsSize)
{
    // clang-format off
    const struct {
        const char* path;
        int w, h;
    } cases[] = {
        {kWorldMap, 721, 360},
        {kBackground, 780, 590},
        {kSplash, 502, 271},
        {kGlobeAndSheet, 16, 16},
        {kMagnifier, 16, 16},
        {kArrowsApart, 16, 16},
        {kNetworkNodes, 16, 16},
        {kTreeBoxes, 16, 16},
        {kMagnifierPlus, 16, 16},
        {kPointingHand, 32, 32},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(QImage(QString::fromLatin1(c.path)).size(), QSize(c.w, c.h)) << c.path;
}

// The window's hot areas, inclusive pixel spans; y 16..72 for all four.
const QRect kHotAreas[] = {
    QRect(QPoint(368, 16), QPoint(488, 72)),  // GPS Tracking System
    QRect(QPoint(496, 16), QPoint(600, 72)),  // IP Configuration
    QRect(QPoint(600, 16), QPoint(688, 72)),  // Trace Address
    QRect(QPoint(696, 16), QPoint(776, 72)),  // Ping Address
};

TEST(Background, MenuEntriesLieUnderTheHotAreas)
{
    const QImage bg = Load(kBackground);
    // Right of the name, everything drawn on the band is menu: inside a hot
    // area, or a separator bar one pixel wide in a gap between two of them.
    std::set<int> barColumns;
    // Scans the top 80 rows right of x = 330. Any pixel that is not orange must lie in a hot area,
    // or in one of the gaps between y 16 and 72.
    for (int y = 0; y < 80; ++y)
        for (int x = 330; x < 780; ++x) {
            if (bg.pixel(x, y) == kOrange)
                continue;
            bool covered = false;
            for (const QRect& area : kHotAreas)
                covered = covered || area.contains(x, y);
            // The gaps are x 489 to 495 and 689 to 695. The second and third areas share column
            // 600, so there is no gap between them.
            const bool inGap = (x > 488 && x < 496) || (x > 688 && x < 696);
            ASSERT_TRUE(covered || (inGap && y >= 16 && y <= 72))
                << "menu pixel outside the hot areas at " << x << "," << y;
            if (!covered)
                barColumns.insert(x);
        }
    // At most two distinct columns across both gaps means each separator bar is one pixel wide.
    EXPECT_LE(barColumns.size(), 2u);
    for (const QRect& area : kHotAreas) {
        // A globe in the upper half, a caption in the lower half.
        int upper = 0, lower = 0;
        // Two columns next to each edge are left out. For y 16 to 72 the centre is 44, so rows 16
        // to 43 count as upper and 44 to 72 as lower.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left() + 4; x <= area.right() - 4; ++x)
                if (bg.pixel(x, y) != kOrange)
                    ++(y < area.center().y() ? upper : lower);
        EXPECT_GT(upper, 40) << area.left();
        EXPECT_GT(lower, 60) << area.left();
    }
}

TEST(Background, WhitePanelOnDarkSurround)
{
    const QImage bg = Load(kBackground);
    // Points just inside each corner and the middle must be white, and points one pixel beyond
    // each side must be dark grey, so the panel spans x 12 to 767 and y 91 to 560.
    for (QPoint inside : {QPoint(12, 91), QPoint(767, 91), QPoint(12, 560), QPoint(767, 560), QPoint(390, 330)})
        EXPECT_EQ(bg.pixel(inside), kWhite) << inside.x() << "," << inside.y();
    for (QPoint outside : {QPoint(11, 300), QPoint(768, 300), QPoint(390, 90), QPoint(390, 561), QPoint(2, 585)})
        EXPECT_EQ(bg.pixel(outside), kGreyDark) << outside.x() << "," << outside.y();
    // The orange band covers the top and still reaches row 76 at x = 300.
    EXPECT_EQ(bg.pixel(4, 4), kOrange);
    EXPECT_EQ(bg.pixel(300, 76), kOrange);
}

TEST(Splash, OrangeAboveGreyWithTheNotice)
{
    const QImage splash = Load(kSplash);
    EXPECT_EQ(splash.pixel(4, 4), kOrange);
    EXPECT_EQ(splash.pixel(4, 266), kGreyDark);
    int lettering = 0;
    // Rows 175 to 270 lie in the grey strip. More than 100 pixels that are not grey there count as
    // the lettering.
    for (int y = 175; y < 271; ++y)
        for (int x = 0; x < 502; ++x)
            lettering += splash.pixel(x, y) != kGreyDark;
    EXPECT_GT(lettering, 100) << "the attribution is missing";
}

TEST(Splash, AnAttributionTooLongToShowFailsTheBuild)
{
    const Typefaces type = LoadTypefaces();
    // DrawSplash throws std::runtime_error when the notice cannot fit, so an oversized notice
    // stops the drawing instead of being cropped.
    EXPECT_NO_THROW(DrawSplash(type, "1.2.3", "Short notice."));
    EXPECT_THROW(DrawSplash(type, "1.2.3", QString("A very long notice. ").repeated(400)), std::runtime_error);
}

// A pixel counts as green when it is fully opaque and its green is more than 40 above both red and
// blue.
int CountGreen(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            n += qAlpha(c) == 255 && qGreen(c) > qRed(c) + 40 && qGreen(c) > qBlue(c) + 40;
        }
    return n;
}

TEST(SmallPictures, OpaqueOrClearAndNeverTheMaskColour)
{
    for (const char* path : {kGlobeAndSheet, kMagnifier, kArrowsApart, kNetworkNodes, kTreeBoxes, kMagnifierPlus}) {
        const QImage img = Load(path);
        int opaque = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y);
                // Any partial alpha fails, and no opaque pixel may equal kButtonMaskColor.
                ASSERT_TRUE(qAlpha(c) == 0 || qAlpha(c) == 255) << path << " at " << x << "," << y;
                if (qAlpha(c) == 255) {
                    ++opaque;
                    ASSERT_NE(c, kButtonMaskColor) << path << " at " << x << "," << y;
                }
            }
        EXPECT_GT(opaque, 60) << path;
        // Fewer than 256 opaque pixels out of 16 by 16 means at least one pixel is clear.
        EXPECT_LT(opaque, 256) << path << " has no transparent background";
    }
}

TEST(SmallPictures, ShowWhatTheyStandFor)
{
    // Two green heads pointing apart: the picture is its own mirror image.
    const QImage arrows = Load(kArrowsApart);
    // mirrored(true, false) flips left to right, so equality means the picture is symmetric. Each
    // 8-pixel half then needs its own green head.
    EXPECT_EQ(arrows, arrows.mirrored(true, false));
    EXPECT_GT(CountGreen(arrows.copy(0, 0, 8, 16)), 20);
    EXPECT_GT(CountGreen(arrows.copy(8, 0, 8, 16)), 20);
    // The plus is what tells the two magnifiers apart.
    EXPECT_EQ(CountGreen(Load(kMagnifier)), 0);
    EXPECT_GE(CountGreen(Load(kMagnifierPlus)), 16);
}

TEST(Cursor, PointingHandWithItsHotSpotOnTheFingertip)
{
    // The hot spot is on the topmost opaque row, at a black outline pixel with white directly
    // below it.
    EXPECT_EQ(kPointingHandHotSpot, QPoint(7, 1));
    const QImage hand = Load(kPointingHand);
    std::set<QRgb> colours;
    // Starts past the last row, so the first opaque pixel found lowers it.
    int topRow = 32;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb c = hand.pixel(x, y);
            ASSERT_TRUE(qAlpha(c) == 0 || qAlpha(c) == 255) << x << "," << y;
            if (qAlpha(c) == 255) {
                colours.insert(c);
                topRow = std::min(topRow, y);
            }
        }
    // Only pure black and pure white are used.
    EXPECT_EQ(colours, (std::set<QRgb>{0xFF000000, 0xFFFFFFFF}));
    EXPECT_EQ(topRow, 1);
    EXPECT_EQ(hand.pixel(7, 1), 0xFF000000u) << "the outline at the tip";
    EXPECT_EQ(hand.pixel(7, 2), 0xFFFFFFFFu) << "white fill just below it";

    const QCursor cursor = PointingHandCursor();
    // PointingHandCursor must carry the same hot spot and the full 32 by 32 picture.
    EXPECT_EQ(cursor.hotSpot(), QPoint(7, 1));
    EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));
}

TEST(WindowIcon, EverySizeOfOneDesign)
{
    const QIcon icon = WindowIcon();
    // The .ico file is read directly to count its images: five, at widths 16, 24, 32, 48 and 256.
    QImageReader ico(QString::fromLatin1(kWindowIconFile));
    ASSERT_EQ(ico.imageCount(), 5);
    std::set<int> inFile;
    for (int i = 0; i < ico.imageCount(); ++i) {
        ASSERT_TRUE(ico.jumpToImage(i));
        inFile.insert(ico.read().width());
    }
    EXPECT_EQ(inFile, (std::set<int>{16, 24, 32, 48, 256}));
    // Each size also exists as a separate picture. Every one must be square, clear at its corner
    // pixel and more than an eighth orange (over 32 pixels at 16). It must be dark grey at x = 1
    // halfway down, and be offered by the icon.
    for (int size : kWindowIconSizes) {
        const QImage img = Load(WindowIconPath(size));
        ASSERT_EQ(img.size(), QSize(size, size)) << size;
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << size << ": rounded corner";
        int orange = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                orange += img.pixel(x, y) == kOrange;
        EXPECT_GT(orange, size * size / 8) << size << ": the globe";
        EXPECT_EQ(img.pixel(1, size / 2), kGreyDark) << size << ": the tile";
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
    }
}

}  // namespace
}  // namespace quorvane::pictures
