#pragma once
// The see-through part of a control: every pixel of the mask colour.

#include "platform/colors.h"

#include <QImage>
#include <QRegion>

namespace quorvane {

// The pixels of `image` that differ from `maskColor` (the visible, clickable
// part). A null image gives an empty region.
QRegion VisiblePixels(const QImage& image, ColorValue maskColor);

}  // namespace quorvane
