/*
 * Checks the conversions between Qt key, modifier and button values and the numeric codes of
 * key_codes.h. This covers keys that map to 0 and codes that map back to Qt::Key_unknown.
 */
#include "platform/widget/key_codes.h"

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

TEST(KeyCodes, QtKeysMapThroughTheTable)
{
    // clang-format off
    const struct {
        int qt;
        uint16_t code;
    } rows[] = {
        {Qt::Key_A, 65},
        {Qt::Key_Z, 90},
        {Qt::Key_0, 48},
        {Qt::Key_9, 57},
        {Qt::Key_Backspace, 8},
        {Qt::Key_Tab, 9},
        {Qt::Key_Backtab, 9},
        {Qt::Key_Return, 13},
        {Qt::Key_Enter, 13},
        {Qt::Key_Escape, 27},
        {Qt::Key_Space, 32},
        {Qt::Key_PageUp, 33},
        {Qt::Key_PageDown, 34},
        {Qt::Key_End, 35},
        {Qt::Key_Home, 36},
        {Qt::Key_Left, 37},
        {Qt::Key_Up, 38},
        {Qt::Key_Right, 39},
        {Qt::Key_Down, 40},
        {Qt::Key_Insert, 45},
        {Qt::Key_Delete, 46},
        {Qt::Key_F1, 112},
        {Qt::Key_F12, 123},
        // Not in the table.
        {Qt::Key_F13, 0},
        {Qt::Key_Shift, 0},
        {Qt::Key_Exclam, 0},
        {Qt::Key_Adiaeresis, 0},
        {Qt::Key_unknown, 0},
        {Qt::Key_Clear, 0},
    };
    // clang-format on
    for (const auto& r : rows) {
        SCOPED_TRACE(r.qt);
        // Keys outside the table must give 0, and the round trip is only tried for mapped keys.
        EXPECT_EQ(KeyCodeFromQt(r.qt), r.code);
        if (r.code != 0) {
            // The reverse lookup must land on a Qt key with the same code, not necessarily the
            // same key, because Backtab and Enter share their codes with Tab and Return.
            EXPECT_EQ(KeyCodeFromQt(QtKeyFromKeyCode(r.code)), r.code);
        }
    }
    // Where two Qt keys share a code, the reverse lookup picks Tab and Return.
    EXPECT_EQ(QtKeyFromKeyCode(9), Qt::Key_Tab);
    EXPECT_EQ(QtKeyFromKeyCode(13), Qt::Key_Return);
    EXPECT_EQ(QtKeyFromKeyCode(97), Qt::Key_unknown);  // lower-case 'a' is no key code
    EXPECT_EQ(QtKeyFromKeyCode(0), Qt::Key_unknown);
}

TEST(KeyCodes, ShiftStatesAndMouseButtons)
{
    // Shift gives 1, and Control plus Alt gives 6. Adding Meta to all three keeps the result at 7.
    EXPECT_EQ(ShiftStateFromQt(Qt::NoModifier), 0);
    EXPECT_EQ(ShiftStateFromQt(Qt::ShiftModifier), 1);
    EXPECT_EQ(ShiftStateFromQt(Qt::ControlModifier | Qt::AltModifier), 6);
    EXPECT_EQ(ShiftStateFromQt(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier), 7);
    // Buttons combine as bits, so left 1 plus right 2 gives 3. A button such as BackButton gives
    // 0.
    EXPECT_EQ(MouseButtonFromQt(Qt::LeftButton), 1);
    EXPECT_EQ(MouseButtonFromQt(Qt::RightButton), 2);
    EXPECT_EQ(MouseButtonFromQt(Qt::MiddleButton), 4);
    EXPECT_EQ(MouseButtonFromQt(Qt::LeftButton | Qt::RightButton), 3);
    EXPECT_EQ(MouseButtonFromQt(Qt::BackButton), 0);
}

}  // namespace
