#pragma once
// One typed entry of a property bag. The type is kept apart from the value so
// a save after a load writes every entry back with the type it was read with
// (a 16-bit 1 stays a 16-bit 1, a boolean 1 stays a boolean 1).

#include "platform/bag/font_object.h"
#include "platform/bag/picture.h"
#include "platform/colors.h"

#include <QString>

#include <cstdint>

namespace quorvane {

enum class PropertyKind {
    Int16,  // {"i16": -1}
    Int32,  // {"i32": 1}
    Bool,  // {"bool": -1}: raw 16-bit, any non-zero is true
    Text,  // {"str": "..."}
    Color,  // {"color": "0x8000000F"}
    Font,  // {"font": {"name", "size", "bold", "italic", "underline"}}
    Picture,  // {"pic": {"type": "bitmap"|"icon"|"none", "png": base64}}
    NoPicture,  // {"pic": null}
};

// The tag of a kind in the JSON form, and back ("" / false when unknown).
const char* TagOf(PropertyKind kind);
bool KindOfTag(const QString& tag, PropertyKind* kind);

struct PropertyValue {
    PropertyKind kind = PropertyKind::NoPicture;
    int32_t number = 0;  // Int16, Int32, Bool (raw 16-bit), Color (bit pattern)
    QString text;
    FontRef font;  // never null for Font
    PictureRef picture;  // never null for Picture; null for NoPicture

    static PropertyValue Int16(int16_t v);
    static PropertyValue Int32(int32_t v);
    static PropertyValue Bool(bool v);  // 0 / -1
    static PropertyValue BoolRaw(int16_t v);  // as stored, e.g. 1
    static PropertyValue Text(const QString& v);
    static PropertyValue Color(ColorValue v);
    static PropertyValue Font(FontRef v);  // null font throws std::invalid_argument
    static PropertyValue Picture(PictureRef v);  // null gives NoPicture

    // Kind and value alike; fonts and pictures by content, not by identity.
    bool operator==(const PropertyValue& other) const;
};

}  // namespace quorvane
