#pragma once
// The 16-bit key codes, shift states and mouse button numbers that control
// events carry, from Qt's keys, modifiers and buttons.

#include <Qt>

#include <cstdint>

namespace quorvane {

// Letters 65-90 (either case), digits 48-57, Backspace 8, Tab and Backtab 9,
// Return and Enter 13, Escape 27, Space 32, PageUp 33, PageDown 34, End 35,
// Home 36, Left 37, Up 38, Right 39, Down 40, Insert 45, Delete 46,
// F1-F12 112-123. Any other key is 0.
uint16_t KeyCodeFromQt(int qtKey);
// The Qt key of a code from the table above; Qt::Key_unknown for others.
// (9 gives Key_Tab, 13 Key_Return.)
int QtKeyFromKeyCode(uint16_t code);

// Shift 1, Ctrl 2, Alt 4, added up.
int16_t ShiftStateFromQt(Qt::KeyboardModifiers modifiers);
// Left 1, right 2, middle 4, added up; for one button or the held set.
int16_t MouseButtonFromQt(Qt::MouseButtons buttons);

}  // namespace quorvane
