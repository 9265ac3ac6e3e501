/*
 * Maps mouse-pointer shape numbers to QCursor values and supplies a hand pointer drawn from a
 * character grid. HandPointerPicture builds one shared icon on first use. CursorFor recognises
 * that object by pointer equality to give it the fingertip hot spot; any other custom icon gets
 * QCursor's default hot spot.
 */
#include "controls/button/pointer.h"

#include <QPixmap>

#include <array>

namespace quorvane {

namespace {

// '#' outline, '.' fill, ' ' see-through; the fingertip is the hot spot.
constexpr std::array<const char*, 18> kHand = {
    "     ##         ", "    #..#        ", "    #..#        ", "    #..#        ", "    #..###      ",
    "    #..#..###   ", "    #..#..#..## ", " ## #..#..#..#.#", "#..##........#.#", "#...#..........#",
    " #.............#", "  #............#", "  #...........# ", "   #..........# ", "   #.........#  ",
    "    #........#  ", "    #........#  ", "    ##########  ",
};
constexpr int kHandHotX = 5;
constexpr int kHandHotY = 0;

QImage HandImage()
{
    // The image is 16 columns wide with one row per grid string. Filling it with transparent first
    // leaves every ' ' cell see-through; '#' becomes opaque black and '.' opaque white.
    QImage img(16, static_cast<int>(kHand.size()), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < 16; ++x) {
            const char c = kHand[static_cast<size_t>(y)][x];
            if (c == '#')
                img.setPixel(x, y, 0xFF000000u);
            else if (c == '.')
                img.setPixel(x, y, 0xFFFFFFFFu);
        }
    return img;
}

}  // namespace

bool IsPointerPicture(const PictureRef& picture)
{
    return picture && picture->Type() == PictureType::Icon && !picture->Image().isNull();
}

PictureRef HandPointerPicture()
{
    // A function-local static, built once; every call returns the same PictureRef, and the
    // identity test in CursorFor relies on that.
    static const PictureRef hand = Picture::FromImage(HandImage(), PictureType::Icon);
    return hand;
}

QCursor CursorFor(int16_t shape, const PictureRef& custom, bool* isDefault)
{
    *isDefault = false;
    // Numbers 1 and 4 both give the arrow, and 5 and 15 both give size-all.
    switch (shape) {
    case 1: return QCursor(Qt::ArrowCursor);
    case 2: return QCursor(Qt::CrossCursor);
    case 3: return QCursor(Qt::IBeamCursor);
    case 4: return QCursor(Qt::ArrowCursor);
    case 5: return QCursor(Qt::SizeAllCursor);
    case 6: return QCursor(Qt::SizeBDiagCursor);
    case 7: return QCursor(Qt::SizeVerCursor);
    case 8: return QCursor(Qt::SizeFDiagCursor);
    case 9: return QCursor(Qt::SizeHorCursor);
    case 10: return QCursor(Qt::UpArrowCursor);
    case 11: return QCursor(Qt::WaitCursor);
    case 12: return QCursor(Qt::ForbiddenCursor);
    case 13: return QCursor(Qt::BusyCursor);
    case 14: return QCursor(Qt::WhatsThisCursor);
    case 15: return QCursor(Qt::SizeAllCursor);
    case 99:
        if (IsPointerPicture(custom)) {
            const QPixmap pix = QPixmap::fromImage(custom->Image());
            if (custom == HandPointerPicture())
                return QCursor(pix, kHandHotX, kHandHotY);
            return QCursor(pix);  // icons point from their centre
        }
        break;
    default: break;
    }
    *isDefault = true;
    // isDefault ends up true only on this path.
    return QCursor();
}

}  // namespace quorvane
