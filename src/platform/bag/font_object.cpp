#include "platform/bag/font_object.h"

namespace quorvane {

FontObject::FontObject(const QString& name, double points, bool bold, bool italic, bool underline)
    : name(name), points(points), bold(bold), italic(italic), underline(underline)
{
}

FontRef FontObject::Make(const QString& name, double points, bool bold, bool italic,
                         bool underline)
{
    return std::make_shared<FontObject>(name, points, bold, italic, underline);
}

FontRef FontObject::FromQFont(const QFont& font)
{
    double size = font.pointSizeF();
    if (size <= 0)
        size = font.pixelSize() * 72.0 / 96.0;
    return Make(font.family(), size, font.weight() >= QFont::DemiBold, font.italic(),
                font.underline());
}

FontRef FontObject::Clone() const
{
    return Make(name, points, bold, italic, underline);
}

void FontObject::SetName(const QString& value)
{
    if (name == value)
        return;
    name = value;
    emit Changed();
}

void FontObject::SetSize(double value)
{
    if (points == value)
        return;
    points = value;
    emit Changed();
}

void FontObject::SetBold(bool value)
{
    if (bold == value)
        return;
    bold = value;
    emit Changed();
}

void FontObject::SetItalic(bool value)
{
    if (italic == value)
        return;
    italic = value;
    emit Changed();
}

void FontObject::SetUnderline(bool value)
{
    if (underline == value)
        return;
    underline = value;
    emit Changed();
}

void FontObject::Assign(const FontObject& other)
{
    if (SameAs(other))
        return;
    name = other.name;
    points = other.points;
    bold = other.bold;
    italic = other.italic;
    underline = other.underline;
    emit Changed();
}

QFont FontObject::ToQFont() const
{
    QFont font(InstalledFamilyFor(name));
    if (points > 0)
        font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    // Control surfaces draw text without antialiasing, fully hinted.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

bool FontObject::SameAs(const FontObject& other) const
{
    return name == other.name && points == other.points && bold == other.bold &&
           italic == other.italic && underline == other.underline;
}

QString InstalledFamilyFor(const QString& faceName)
{
    if (faceName.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (faceName.compare(QLatin1String("Verdana"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("DejaVu Sans");
    return faceName;
}

}  // namespace quorvane
