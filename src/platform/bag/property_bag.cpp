/*
 * Stores a control's typed settings as an ordered list of key/value entries whose keys match
 * regardless of letter case. Every lookup goes through FindEntry. Set keeps the first spelling of
 * a key, and the typed ReadX and WriteX methods are built on Find, Set and Remove. Reads check the
 * stored kind and throw through WrongKind, naming sourceFile_. The writes that take a default
 * store only values that differ from it. The extent helpers keep the host's size in two reserved
 * 32-bit entries.
 */
#include "platform/bag/property_bag.h"

#include "platform/bag/persist_error.h"

namespace quorvane {

namespace {

bool IsNumeric(PropertyKind k)
{
    // These four kinds all keep their value in number, which is why any of them can be read as any
    // other.
    return k == PropertyKind::Int16 || k == PropertyKind::Int32 || k == PropertyKind::Bool || k == PropertyKind::Color;
}

bool SameFont(const FontRef& a, const FontRef& b)
{
    // Two null references count as the same. Otherwise two different objects are the same when
    // their contents match through SameAs.
    return a == b || (a && b && a->SameAs(*b));
}

bool SamePicture(const PictureRef& a, const PictureRef& b)
{
    return a == b || (a && b && a->SameAs(*b));
}

}  // namespace

PropertyBag::Entry* PropertyBag::FindEntry(const QString& key)
{
    // A linear search. Set and FromJson never let two keys differ only by case, so the first match
    // is the only one.
    for (Entry& e : entries_)
        if (e.key.compare(key, Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}

const PropertyBag::Entry* PropertyBag::FindEntry(const QString& key) const
{
    // Reuses the non-const search, which only reads the entries.
    return const_cast<PropertyBag*>(this)->FindEntry(key);
}

bool PropertyBag::Contains(const QString& key) const
{
    return FindEntry(key) != nullptr;
}

QStringList PropertyBag::Keys() const
{
    QStringList keys;
    for (const Entry& e : entries_)
        keys << e.key;
    return keys;
}

const PropertyValue* PropertyBag::Find(const QString& key) const
{
    const Entry* e = FindEntry(key);
    return e ? &e->value : nullptr;
}

void PropertyBag::Set(const QString& key, const PropertyValue& value)
{
    // Assigning only the value keeps the stored spelling. For example, Set("Caption") followed by
    // Set("caption") leaves the key as "Caption".
    if (Entry* e = FindEntry(key))
        e->value = value;
    else
        entries_.push_back({key, value});
}

void PropertyBag::Remove(const QString& key)
{
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        // Only the first match is erased; the case-insensitive uniqueness kept by Set makes it the
        // only one.
        if (it->key.compare(key, Qt::CaseInsensitive) == 0) {
            entries_.erase(it);
            return;
        }
    }
}

void PropertyBag::WrongKind(const QString& key, const PropertyValue& v, const char* wanted) const
{
    // WrongKind is declared [[noreturn]], so each ReadX below goes on past its kind check only
    // when the kind fits.
    throw PersistError(
        sourceFile_, key,
        QStringLiteral("holds \"%1\", expected %2").arg(QLatin1String(TagOf(v.kind)), QLatin1String(wanted)));
}

int16_t PropertyBag::ReadInt16(const QString& key, int16_t def) const
{
    const PropertyValue* v = Find(key);
    if (!v)
        return def;
    if (!IsNumeric(v->kind))
        WrongKind(key, *v, "a 16-bit integer");
    // A value stored as 32-bit, a colour, or a wide raw boolean may not fit. For example, 40000
    // stored as i32 throws here instead of wrapping.
    if (v->number < INT16_MIN || v->number > INT16_MAX)
        throw PersistError(sourceFile_, key, QStringLiteral("value %1 does not fit 16 bits").arg(v->number));
    return static_cast<int16_t>(v->number);
}

int32_t PropertyBag::ReadInt32(const QString& key, int32_t def) const
{
    const PropertyValue* v = Find(key);
    if (!v)
        return def;
    if (!IsNumeric(v->kind))
        WrongKind(key, *v, "a 32-bit integer");
    return v->number;
}

bool PropertyBag::ReadBool(const QString& key, bool def) const
{
    const PropertyValue* v = Find(key);
    if (!v)
        return def;
    if (!IsNumeric(v->kind))
        WrongKind(key, *v, "a boolean");
    // Any non-zero number is true, whichever numeric kind stored it.
    return v->number != 0;
}

QString PropertyBag::ReadText(const QString& key, const QString& def) const
{
    const PropertyValue* v = Find(key);
    if (!v)
        return def;
    if (v->kind != PropertyKind::Text)
        WrongKind(key, *v, "text");
    return v->text;
}

ColorValue PropertyBag::ReadColor(const QString& key, ColorValue def) const
{
    const PropertyValue* v = Find(key);
    if (!v)
        return def;
    if (!IsNumeric(v->kind))
        WrongKind(key, *v, "a colour");
    // A colour is the 32-bit pattern held in number. Reading an i32 entry of -1 as a colour gives
    // all bits set.
    return static_cast<ColorValue>(v->number);
}

FontRef PropertyBag::ReadFont(const QString& key, const FontRef& def) const
{
    const PropertyValue* v = Find(key);
    if (!v)
        return def;
    if (v->kind != PropertyKind::Font)
        WrongKind(key, *v, "a font");
    return v->font;
}

PictureRef PropertyBag::ReadPicture(const QString& key, const PictureRef& def) const
{
    const PropertyValue* v = Find(key);
    if (!v)
        return def;
    if (v->kind != PropertyKind::Picture && v->kind != PropertyKind::NoPicture)
        WrongKind(key, *v, "a picture");
    // A stored "no picture" yields its null picture here, not def.
    return v->picture;
}

void PropertyBag::WriteInt16(const QString& key, int16_t v)
{
    Set(key, PropertyValue::Int16(v));
}
void PropertyBag::WriteInt32(const QString& key, int32_t v)
{
    Set(key, PropertyValue::Int32(v));
}
void PropertyBag::WriteBool(const QString& key, bool v)
{
    Set(key, PropertyValue::Bool(v));
}
void PropertyBag::WriteText(const QString& key, const QString& v)
{
    Set(key, PropertyValue::Text(v));
}
void PropertyBag::WriteColor(const QString& key, ColorValue v)
{
    Set(key, PropertyValue::Color(v));
}

void PropertyBag::WriteFont(const QString& key, const FontRef& v)
{
    // A null font removes any old entry, so the bag never holds a null font.
    if (v)
        Set(key, PropertyValue::Font(v));
    else
        Remove(key);
}

void PropertyBag::WritePicture(const QString& key, const PictureRef& v)
{
    if (v)
        Set(key, PropertyValue::Picture(v));
    else
        Remove(key);
}

// With a default: an equal value leaves no entry, so the saved form holds
// only what differs.
void PropertyBag::WriteInt16(const QString& key, int16_t v, int16_t def)
{
    // For example, WriteInt16("x", 0, 0) removes "x", and a later ReadInt16("x", 0) returns the
    // default 0.
    v == def ? Remove(key) : WriteInt16(key, v);
}

void PropertyBag::WriteInt32(const QString& key, int32_t v, int32_t def)
{
    v == def ? Remove(key) : WriteInt32(key, v);
}

void PropertyBag::WriteBool(const QString& key, bool v, bool def)
{
    v == def ? Remove(key) : WriteBool(key, v);
}

void PropertyBag::WriteText(const QString& key, const QString& v, const QString& def)
{
    v == def ? Remove(key) : WriteText(key, v);
}

void PropertyBag::WriteColor(const QString& key, ColorValue v, ColorValue def)
{
    v == def ? Remove(key) : WriteColor(key, v);
}

void PropertyBag::WriteFont(const QString& key, const FontRef& v, const FontRef& def)
{
    // Equality goes by content through SameFont, so a separate font object equal to the default is
    // not stored.
    SameFont(v, def) ? Remove(key) : WriteFont(key, v);
}

void PropertyBag::WritePicture(const QString& key, const PictureRef& v, const PictureRef& def)
{
    // A null value with a null default removes the key. A null value with a non-null default also
    // ends in removal, through WritePicture.
    SamePicture(v, def) ? Remove(key) : WritePicture(key, v);
}

int32_t PropertyBag::ExtentX() const
{
    // The extents are read as 32-bit, so an extent stored as another numeric kind still reads.
    return ReadInt32(kExtentXKey, 0);
}

int32_t PropertyBag::ExtentY() const
{
    return ReadInt32(kExtentYKey, 0);
}

void PropertyBag::SetExtent(int32_t x, int32_t y)
{
    WriteInt32(kExtentXKey, x);
    WriteInt32(kExtentYKey, y);
}

void PropertyBag::SetExtentPixels(int width, int height)
{
    // Pixel sizes become HIMETRIC at 96 dpi. For example, 96 x 48 pixels stores 2540 x 1270.
    SetExtent(PixelsToHimetric(width), PixelsToHimetric(height));
}

}  // namespace quorvane
