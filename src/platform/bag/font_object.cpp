/*
 * Holds a font's five values as a shared, observable object. Every setter and Assign compare
 * before writing, so Changed fires only on a real change. ToQFont turns the values into a QFont to
 * draw with, and FromQFont turns a QFont back into them.
 */
#include "platform/bag/font_object.h"

#include "platform/surface/fonts.h"

namespace quorvane {

FontObject::FontObject(const QString& name, double points, bool bold, bool italic, bool underline)
    : name_(name), points_(points), bold_(bold), italic_(italic), underline_(underline)
{}

FontRef FontObject::Make(const QString& name, double points, bool bold, bool italic, bool underline)
{
    return std::make_shared<FontObject>(name, points, bold, italic, underline);
}

FontRef FontObject::FromQFont(const QFont& font)
{
    double size = font.pointSizeF();
    // A pixel-sized font has no point size, so pixels are converted at 96 dpi: 12 px gives 9
    // points.
    if (size <= 0)
        size = font.pixelSize() * 72.0 / 96.0;
    // Any weight from DemiBold upward counts as bold.
    return Make(font.family(), size, font.weight() >= QFont::DemiBold, font.italic(), font.underline());
}

FontRef FontObject::Clone() const
{
    return Make(name_, points_, bold_, italic_, underline_);
}

void FontObject::SetName(const QString& value)
{
    if (name_ == value)
        return;
    name_ = value;
    emit Changed();
}

void FontObject::SetSize(double value)
{
    // Sizes are compared exactly, so 8.25 versus 8.2500001 still emits Changed.
    if (points_ == value)
        return;
    points_ = value;
    emit Changed();
}

void FontObject::SetBold(bool value)
{
    if (bold_ == value)
        return;
    bold_ = value;
    emit Changed();
}

void FontObject::SetItalic(bool value)
{
    if (italic_ == value)
        return;
    italic_ = value;
    emit Changed();
}

void FontObject::SetUnderline(bool value)
{
    if (underline_ == value)
        return;
    underline_ = value;
    emit Changed();
}

void FontObject::Assign(const FontObject& other)
{
    // Checking all five values first keeps a wholesale copy down to a single Changed, or none at
    // all.
    if (SameAs(other))
        return;
    name_ = other.name_;
    points_ = other.points_;
    bold_ = other.bold_;
    italic_ = other.italic_;
    underline_ = other.underline_;
    emit Changed();
}

QFont FontObject::ToQFont() const
{
    QFont font(MapFontFamily(name_));
    // A size of zero or below keeps QFont's default size.
    if (points_ > 0)
        font.setPointSizeF(points_);
    font.setBold(bold_);
    font.setItalic(italic_);
    font.setUnderline(underline_);
    // Control surfaces draw text without antialiasing, fully hinted.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

bool FontObject::SameAs(const FontObject& other) const
{
    return name_ == other.name_ && points_ == other.points_ && bold_ == other.bold_ && italic_ == other.italic_
        && underline_ == other.underline_;
}

}  // namespace quorvane
