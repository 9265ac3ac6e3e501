/*
 * Maps stored face names through a fixed case-insensitive table and prepares fonts for surfaces.
 * ControlFont builds a font from control properties and passes it through ForSurface, which maps
 * the family again, turns off antialiasing, subpixel rendering and kerning, and asks for full
 * hinting.
 */
#include "platform/surface/fonts.h"

namespace quorvane {

QString MapFontFamily(const QString& family)
{
    // clang-format off
    static const struct {
        const char* from;
        const char* to;
    } kMap[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Tahoma", "Liberation Sans"},
        {"Verdana", "DejaVu Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
    };
    // clang-format on
    const QString trimmed = family.trimmed();
    for (const auto& m : kMap) {
        if (trimmed.compare(QLatin1String(m.from), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(m.to);
    }
    return family;
}

QFont ForSurface(const QFont& font)
{
    QFont f(font);
    const QString mapped = MapFontFamily(f.family());
    // setFamilies replaces the whole family list, so it is called only when the name changes; an
    // unmapped font keeps its fallback families.
    if (mapped != f.family())
        f.setFamilies(QStringList{mapped});
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setKerning(false);
    return f;
}

QFont ControlFont(const QString& family, double pointSize, bool bold, bool italic, bool underline)
{
    QFont f;
    f.setFamilies(QStringList{MapFontFamily(family)});
    // A size of zero or less keeps QFont's default size.
    if (pointSize > 0)
        f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return ForSurface(f);
}

}  // namespace quorvane
