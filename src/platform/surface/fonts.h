#pragma once
// Fonts on control surfaces: the face names the controls store are mapped
// to installed faces of the same metrics class, and the text is drawn
// without antialiasing, fully hinted, at 96 dpi.

#include <QFont>
#include <QString>
#include <QStringList>

namespace quorvane {

// Stored face names to installed faces of matching metrics: "MS Sans Serif",
// "Arial", "Tahoma" -> "Liberation Sans"; "Verdana" -> "DejaVu Sans";
// "Times New Roman" -> "Liberation Serif"; "Courier New" -> "Liberation
// Mono". Any other name is kept. Case-blind.
QString MapFontFamily(const QString& family);

// A font for a control surface: family mapped, size in points at 96 dpi.
QFont ControlFont(const QString& family, double pointSize, bool bold = false, bool italic = false,
                  bool underline = false);

// `font` with no antialiasing and full hinting; the family is mapped too.
QFont ForSurface(const QFont& font);

}  // namespace quorvane
