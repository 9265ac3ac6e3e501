/*
 * Maps each PropertyKind to its JSON tag and builds typed entries, one factory per kind, each
 * setting the kind and only the member that kind uses. Equality then reads only that member, so
 * unused members never affect it.
 */
#include "platform/bag/property_value.h"

#include <stdexcept>

namespace quorvane {

namespace {

struct TagName {
    PropertyKind kind;
    const char* tag;
};

// NoPicture shares "pic" with Picture: the null value tells them apart.
// clang-format off
constexpr TagName kTags[] = {
    {PropertyKind::Int16, "i16"},
    {PropertyKind::Int32, "i32"},
    {PropertyKind::Bool, "bool"},
    {PropertyKind::Text, "str"},
    {PropertyKind::Color, "color"},
    {PropertyKind::Font, "font"},
    {PropertyKind::Picture, "pic"},
    {PropertyKind::NoPicture, "pic"},
};
// clang-format on

}  // namespace

// Linear scan of kTags where the first entry for a kind wins; a kind absent from the table yields
// an empty tag.
const char* TagOf(PropertyKind kind)
{
    for (const TagName& t : kTags)
        if (t.kind == kind)
            return t.tag;
    return "";
}

// Picture precedes NoPicture in kTags, so "pic" always yields Picture here and the caller must
// turn a null value into NoPicture itself; on false, *kind is left untouched.
bool KindOfTag(const QString& tag, PropertyKind* kind)
{
    for (const TagName& t : kTags) {
        if (tag == QLatin1String(t.tag)) {
            *kind = t.kind;
            return true;
        }
    }
    return false;
}

PropertyValue PropertyValue::Int16(int16_t v)
{
    PropertyValue p;
    p.kind = PropertyKind::Int16;
    p.number = v;
    return p;
}

PropertyValue PropertyValue::Int32(int32_t v)
{
    PropertyValue p;
    p.kind = PropertyKind::Int32;
    p.number = v;
    return p;
}

PropertyValue PropertyValue::Bool(bool v)
{
    // True is stored as -1 (all 16 bits set), false as 0; BoolRaw keeps other raw values such as 1
    // so a reload writes them back unchanged.
    return BoolRaw(v ? -1 : 0);
}

PropertyValue PropertyValue::BoolRaw(int16_t v)
{
    PropertyValue p;
    p.kind = PropertyKind::Bool;
    p.number = v;
    return p;
}

PropertyValue PropertyValue::Text(const QString& v)
{
    PropertyValue p;
    p.kind = PropertyKind::Text;
    p.text = v;
    return p;
}

PropertyValue PropertyValue::Color(ColorValue v)
{
    PropertyValue p;
    p.kind = PropertyKind::Color;
    // Keeps the bit pattern, so a system colour such as 0x8000000F becomes a negative int32.
    p.number = static_cast<int32_t>(v);
    return p;
}

PropertyValue PropertyValue::Font(FontRef v)
{
    if (!v)
        throw std::invalid_argument("PropertyValue::Font: null font");
    PropertyValue p;
    p.kind = PropertyKind::Font;
    p.font = std::move(v);
    return p;
}

PropertyValue PropertyValue::Picture(PictureRef v)
{
    PropertyValue p;
    p.kind = v ? PropertyKind::Picture : PropertyKind::NoPicture;
    p.picture = std::move(v);
    return p;
}

bool PropertyValue::operator==(const PropertyValue& other) const
{
    if (kind != other.kind)
        return false;
    switch (kind) {
    case PropertyKind::Int16:
    case PropertyKind::Int32:
    case PropertyKind::Bool:
    case PropertyKind::Color: return number == other.number;
    case PropertyKind::Text: return text == other.text;
    // Equal pointers short-circuit before SameAs, which is then reached with a non-null font as
    // the Font factory requires.
    case PropertyKind::Font: return font == other.font || font->SameAs(*other.font);
    case PropertyKind::Picture: return picture == other.picture || picture->SameAs(*other.picture);
    case PropertyKind::NoPicture: return true;
    }
    return false;
}

}  // namespace quorvane
