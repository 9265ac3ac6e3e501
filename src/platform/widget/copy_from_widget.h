#pragma once
// A control's backdrop: what the widgets behind it paint, copied onto its surface.

#include "platform/surface/surface.h"

#include <cstdint>

class QWidget;

namespace quorvane {

// Renders what `widget` paints (its background and children) in the w x h
// block at (sx, sy) of its own coordinates, to (dx, dy) of `to`. Where the
// widget is masked out, what shows behind it is taken.
void CopyFromWidget(Surface& to, int32_t dx, int32_t dy, int32_t w, int32_t h, QWidget* widget, int32_t sx, int32_t sy);

}  // namespace quorvane
