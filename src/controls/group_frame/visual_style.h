#pragma once
// Whether the running style's themed look applies to the frame. Asked on every
// repaint and never remembered, so a style switch shows at the next repaint.

class QStyle;

namespace quorvane {

// Themed unless the style is the classic "windows" one, or there is no style.
bool IsThemedStyle(const QStyle* style);

// The application's current style; false without a QApplication.
bool IsVisualStyleActive();

}  // namespace quorvane
