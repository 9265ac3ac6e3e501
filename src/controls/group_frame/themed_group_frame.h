#pragma once
// The themed frame and caption, drawn by the running QStyle.

#include "platform/surface/surface.h"

#include <QRect>
#include <QString>

class QStyle;

namespace quorvane {

// The style's group-box frame with its top edge on frame.top(). Styles inset
// that frame below a title of their own; we lift it by the inset, because our
// caption sits on the edge itself.
void DrawThemedFrame(Surface& surface, const QStyle& style, const QRect& frame);

// The caption in the style's palette; access keys underlined only when the
// style shows shortcuts at all times. A disabled caption takes the palette's
// disabled text colour.
void DrawThemedCaption(Surface& surface, const QStyle& style, const QRect& captionRect, const QString& caption,
                       bool enabled);

}  // namespace quorvane
