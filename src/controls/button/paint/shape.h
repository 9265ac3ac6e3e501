#pragma once
// The button's geometry by style: the inner rectangle the looks draw in, and
// the outline that becomes the widget's mask (painting and clicks follow it).

#include "controls/button/paint/enums.h"
#include "platform/surface/rect.h"
#include "platform/surface/region.h"

#include <cstdint>

namespace quorvane {

// The client area shrunk by the style's margin.
Rect InnerRectFor(ButtonType type, int32_t clientWidth, int32_t clientHeight);

// The outline of a W x H button: the whole rectangle, the rectangle with
// corner pixels cut, or the inscribed ellipse.
Region OutlineFor(ButtonType type, int32_t clientWidth, int32_t clientHeight);

}  // namespace quorvane
