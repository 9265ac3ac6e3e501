/*
 * Translates in both directions between Qt key values and the 16-bit key codes, and turns Qt
 * modifiers and mouse buttons into summed bit flags. Letters and digits pass through unchanged
 * because Qt's values for them equal their ASCII codes. Function keys are an offset, and every
 * other key goes through one table, which both directions search linearly.
 */
#include "platform/widget/key_codes.h"

namespace quorvane {

namespace {

// One row of the table: a Qt key and the code it maps to; several Qt keys may share a code.
struct KeyPair {
    int qt;
    uint16_t code;
};

// Keys whose code is not their letter, digit or function-key number.
// clang-format off
constexpr KeyPair kNamedKeys[] = {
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
};
// clang-format on

}  // namespace

uint16_t KeyCodeFromQt(int qtKey)
{
    // Qt reports letters as their upper-case code whatever the shift state.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return static_cast<uint16_t>(qtKey);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return static_cast<uint16_t>(qtKey);
    // This relies on Qt's F1 to F12 being consecutive values: F1 gives 112 and F5 gives 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return static_cast<uint16_t>(112 + (qtKey - Qt::Key_F1));
    for (const KeyPair& k : kNamedKeys)
        if (k.qt == qtKey)
            return k.code;
    // Any key that is in neither a range nor the table gives 0.
    return 0;
}

int QtKeyFromKeyCode(uint16_t code)
{
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))
        return code;
    if (code >= 112 && code <= 123)
        return Qt::Key_F1 + (code - 112);
    // The table is searched in order, so where two Qt keys share a code the earlier row is
    // returned.
    for (const KeyPair& k : kNamedKeys)
        if (k.code == code)
            return k.qt;  // the first of a pair: Tab, Return
    return Qt::Key_unknown;
}

int16_t ShiftStateFromQt(Qt::KeyboardModifiers modifiers)
{
    int16_t state = 0;
    // Flags are ORed together: Shift with Ctrl gives 3, and all three give 7.
    if (modifiers & Qt::ShiftModifier)
        state |= 1;
    if (modifiers & Qt::ControlModifier)
        state |= 2;
    if (modifiers & Qt::AltModifier)
        state |= 4;
    return state;
}

int16_t MouseButtonFromQt(Qt::MouseButtons buttons)
{
    int16_t code = 0;
    // Several held buttons combine, so left and right together give 3.
    if (buttons & Qt::LeftButton)
        code |= 1;
    if (buttons & Qt::RightButton)
        code |= 2;
    if (buttons & Qt::MiddleButton)
        code |= 4;
    return code;
}

}  // namespace quorvane
