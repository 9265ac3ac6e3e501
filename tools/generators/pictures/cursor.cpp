#include "generators/pictures/cursor.h"

#include <QRect>

#include <array>

namespace quorvane::pictures {
namespace {

using Mask = std::array<std::array<bool, kCursorSize>, kCursorSize>;

enum Corners { kSquare = 0, kRoundTop = 1 };

void Fill(Mask& m, QRect r, int corners)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const bool corner = (x == r.left() || x == r.right()) && (corners & kRoundTop) && y == r.top();
            if (!corner)
                m[y][x] = true;
        }
}

bool Inside(const Mask& m, int x, int y)
{
    return x >= 0 && y >= 0 && x < kCursorSize && y < kCursorSize && m[y][x];
}

}  // namespace

QImage PointingHandCursor()
{
    Mask hand{};
    // Rectangles include both corners; the index finger's rounded top puts
    // its first row at x 6..9, so the hot spot (7, 1) is the fingertip.
    Fill(hand, QRect(QPoint(5, 1), QPoint(10, 16)), kRoundTop);  // index finger
    Fill(hand, QRect(QPoint(10, 7), QPoint(14, 16)), kRoundTop);  // middle finger, folded
    Fill(hand, QRect(QPoint(14, 8), QPoint(18, 16)), kRoundTop);  // ring finger
    Fill(hand, QRect(QPoint(18, 10), QPoint(22, 16)), kRoundTop);  // little finger
    Fill(hand, QRect(QPoint(0, 11), QPoint(5, 16)), kRoundTop);  // thumb
    Fill(hand, QRect(QPoint(1, 16), QPoint(5, 18)), kSquare);  // ball of the thumb,
    Fill(hand, QRect(QPoint(3, 18), QPoint(5, 20)), kSquare);  // narrowing to the wrist
    Fill(hand, QRect(QPoint(5, 14), QPoint(22, 22)), kSquare);  // palm
    Fill(hand, QRect(QPoint(6, 22), QPoint(21, 27)), kSquare);  // cuff

    Mask ink{};  // outline pixels
    for (int y = 0; y < kCursorSize; ++y)
        for (int x = 0; x < kCursorSize; ++x)
            ink[y][x] = hand[y][x]
                && (!Inside(hand, x - 1, y) || !Inside(hand, x + 1, y) || !Inside(hand, x, y - 1)
                    || !Inside(hand, x, y + 1));
    // The fingers, the thumb and the cuff are parted by lines of their own.
    for (int y = 7; y <= 15; ++y)
        ink[y][10] = true;
    for (int y = 8; y <= 15; ++y)
        ink[y][14] = true;
    for (int y = 10; y <= 15; ++y)
        ink[y][18] = true;
    for (int y = 11; y <= 16; ++y)
        ink[y][5] = true;
    for (int x = 6; x <= 21; ++x)
        ink[22][x] = true;

    QImage img(kCursorSize, kCursorSize, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int y = 0; y < kCursorSize; ++y)
        for (int x = 0; x < kCursorSize; ++x)
            if (hand[y][x])
                img.setPixel(x, y, ink[y][x] ? 0xFF000000 : 0xFFFFFFFF);
    return img;
}

}  // namespace quorvane::pictures
