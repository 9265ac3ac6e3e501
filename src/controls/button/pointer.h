#pragma once
// Mouse pointer shape numbers as the widget's cursor, and the hand pointer.

#include "platform/bag/picture.h"

#include <QCursor>

#include <cstdint>

namespace quorvane {

// 0 the default (no cursor of its own), 1 arrow, 2 cross, 3 I-beam, 4 icon,
// 5 size all, 6 NE-SW, 7 N-S, 8 NW-SE, 9 W-E, 10 up arrow, 11 hourglass,
// 12 no drop, 13 arrow and hourglass, 14 arrow and question mark, 15 size all,
// 99 the custom picture. Any other number, and 99 without a usable picture,
// gives the default. `isDefault` tells the caller to unset the cursor.
QCursor CursorFor(int16_t shape, const PictureRef& custom, bool* isDefault);

// Whether a picture can serve as a custom pointer: icons only, not empty.
bool IsPointerPicture(const PictureRef& picture);

// The hand-shaped pointer HandPointer installs (an icon; one shared object).
PictureRef HandPointerPicture();

}  // namespace quorvane
