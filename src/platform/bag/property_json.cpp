/*
 * Translates one PropertyValue to and from tagged JSON: an object with a single member whose name
 * is the kind's tag and whose value holds the data. FromTaggedJson checks the tag and hands the
 * data to a per-kind parser: a ranged whole number, hex colour text, a font object or a picture
 * object. Each parser throws through Fail with the JsonOrigin of the entry. ToTaggedJson writes
 * colours as hex text and pictures as embedded PNG, so the "file" picture form is only ever read,
 * never written.
 */
#include "platform/bag/property_json.h"

#include "platform/bag/persist_error.h"

#include <QDir>
#include <QJsonObject>

#include <cmath>

namespace quorvane {

namespace {

[[noreturn]] void Fail(const JsonOrigin& at, const QString& reason)
{
    // JsonOrigin gives the file, key and control, so every message points at one entry of one
    // document.
    throw PersistError(at.file, at.key, reason, at.control);
}

int64_t WholeNumber(const QJsonValue& v, int64_t lo, int64_t hi, const JsonOrigin& at, const char* tag)
{
    // JSON numbers arrive as doubles, so text such as "5" is rejected before any range test.
    if (!v.isDouble())
        Fail(at, QStringLiteral("\"%1\" needs a number").arg(QLatin1String(tag)));
    const double d = v.toDouble();
    // This rejects infinities and fractions. For example, 1.5 fails while 2.0 passes as 2.
    if (!std::isfinite(d) || std::floor(d) != d)
        Fail(at, QStringLiteral("\"%1\" needs a whole number").arg(QLatin1String(tag)));
    // The range is tested on the double before the cast below. For example, 40000 under "i16"
    // fails here and is printed with no decimals.
    if (d < static_cast<double>(lo) || d > static_cast<double>(hi))
        Fail(at, QStringLiteral("\"%1\" value %2 is out of range").arg(QLatin1String(tag)).arg(d, 0, 'f', 0));
    // By this point d is whole and within [lo, hi], so the conversion is exact.
    return static_cast<int64_t>(d);
}

ColorValue ColorFromJson(const QJsonValue& v, const JsonOrigin& at)
{
    if (v.isString()) {
        const QString s = v.toString();
        bool ok = false;
        uint32_t value = 0;
        // The length limits allow "0x" followed by 1 to 8 digits, and the prefix may be upper or
        // lower case. For example, "0x1F" reads as 31, while "0x" alone or nine digits leave ok
        // false.
        if (s.size() > 2 && s.size() <= 10 && s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
            value = s.mid(2).toUInt(&ok, 16);
        if (!ok)
            Fail(at, QStringLiteral("\"color\" text \"%1\" is not 0x followed by 1 to 8 hex digits").arg(s));
        return value;
    }
    // A number is the 32-bit pattern, read signed or unsigned.
    return static_cast<ColorValue>(WholeNumber(v, INT32_MIN, UINT32_MAX, at, "color"));
}

FontRef FontFromJson(const QJsonValue& v, const JsonOrigin& at)
{
    if (!v.isObject())
        Fail(at, QStringLiteral("\"font\" needs an object"));
    const QJsonObject o = v.toObject();
    for (auto it = o.begin(); it != o.end(); ++it) {
        // Members are checked against a fixed list, so a misspelt flag such as "Bold" fails
        // instead of being ignored.
        static const QStringList known = {QStringLiteral("name"), QStringLiteral("size"), QStringLiteral("bold"),
                                          QStringLiteral("italic"), QStringLiteral("underline")};
        if (!known.contains(it.key()))
            Fail(at, QStringLiteral("\"font\" has an unknown member \"%1\"").arg(it.key()));
    }
    if (!o.value(QLatin1String("name")).isString())
        Fail(at, QStringLiteral("\"font\" needs a \"name\" text"));
    const QJsonValue size = o.value(QLatin1String("size"));
    // The size must be a finite number above 0 and at most 2048 points.
    if (!size.isDouble() || !std::isfinite(size.toDouble()) || size.toDouble() <= 0 || size.toDouble() > 2048)
        Fail(at, QStringLiteral("\"font\" needs a \"size\" in points above 0"));
    bool flags[3] = {false, false, false};
    const char* names[3] = {"bold", "italic", "underline"};
    for (int i = 0; i < 3; ++i) {
        const QJsonValue f = o.value(QLatin1String(names[i]));
        // A flag that is left out stays false; one that is present must be a JSON boolean.
        if (f.isUndefined())
            continue;
        if (!f.isBool())
            Fail(at, QStringLiteral("\"font\" member \"%1\" needs true or false").arg(QLatin1String(names[i])));
        flags[i] = f.toBool();
    }
    return FontObject::Make(o.value(QLatin1String("name")).toString(), size.toDouble(), flags[0], flags[1], flags[2]);
}

// A "pic" object has a "type" and, unless the type is none, exactly one pixel source. That source
// is "png" (base64 PNG data) or "file" (a path relative to the document's directory).
PictureRef PictureFromJson(const QJsonValue& v, const JsonOrigin& at)
{
    if (!v.isObject())
        Fail(at, QStringLiteral("\"pic\" needs an object or null"));
    const QJsonObject o = v.toObject();
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (it.key() != QLatin1String("type") && it.key() != QLatin1String("png") && it.key() != QLatin1String("file"))
            Fail(at, QStringLiteral("\"pic\" has an unknown member \"%1\"").arg(it.key()));
    }
    // A missing or non-text "type" becomes an empty string here, which fails the checks below.
    const QString type = o.value(QLatin1String("type")).toString();
    PictureType kind;
    if (type == QLatin1String("bitmap"))
        kind = PictureType::Bitmap;
    else if (type == QLatin1String("icon"))
        kind = PictureType::Icon;
    else if (type == QLatin1String("none"))
        kind = PictureType::None;
    else
        Fail(at, QStringLiteral("\"pic\" needs a \"type\" of bitmap, icon or none"));

    const bool hasPng = o.contains(QLatin1String("png"));
    const bool hasFile = o.contains(QLatin1String("file"));
    if (kind == PictureType::None) {
        // A none picture with pixels is rejected rather than having those pixels dropped.
        if (hasPng || hasFile)
            Fail(at, QStringLiteral("an empty \"pic\" holds no pixels"));
        return Picture::Empty();
    }
    // This catches both "neither source given" and "both given".
    if (hasPng == hasFile)
        Fail(at, QStringLiteral("\"pic\" needs exactly one of \"png\" and \"file\""));

    PictureRef decoded;
    if (hasPng) {
        const QJsonValue png = o.value(QLatin1String("png"));
        if (!png.isString())
            Fail(at, QStringLiteral("\"png\" needs base64 text"));
        const auto bytes =
            QByteArray::fromBase64Encoding(png.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!bytes || bytes.decoded.isEmpty())
            Fail(at, QStringLiteral("\"png\" is not base64"));
        try {
            decoded = Picture::Decode(bytes.decoded, at.file, at.key);
        } catch (const PersistError& e) {
            // The decode error is rethrown through Fail, so it carries the entry's control, which
            // Decode itself does not know.
            Fail(at, QStringLiteral("embedded picture: ") + e.Reason());
        }
    } else {
        const QJsonValue file = o.value(QLatin1String("file"));
        if (!file.isString() || file.toString().isEmpty())
            Fail(at, QStringLiteral("\"file\" needs a path"));
        // QDir::filePath keeps an absolute path as it is and joins a relative one onto baseDir.
        const QString path = QDir(at.baseDir).filePath(file.toString());
        try {
            decoded = Picture::Load(path, at.key);
        } catch (const PersistError& e) {
            // The error names the picture file as the file at fault and names the document in the
            // reason, for example "picture file not found (named in form.json)".
            throw PersistError(path, at.key, e.Reason() + QStringLiteral(" (named in %1)").arg(at.file), at.control);
        }
    }
    // The tagged type wins over the detected one, so an ICO under "bitmap" becomes a bitmap. The
    // pixels are converted again through FromImage.
    return Picture::FromImage(decoded->Image(), kind);
}

}  // namespace

QJsonValue ToTaggedJson(const PropertyValue& value)
{
    const QString tag = QLatin1String(TagOf(value.kind));
    QJsonValue inner;
    switch (value.kind) {
    case PropertyKind::Int16:
    case PropertyKind::Int32:
    case PropertyKind::Bool: inner = value.number; break;
    case PropertyKind::Text: inner = value.text; break;
    case PropertyKind::Color:
        // The number is printed as its unsigned 32-bit pattern in 8 upper-case hex digits. For
        // example, 255 becomes "0x000000FF" and -1 becomes "0xFFFFFFFF"; ColorFromJson reads both
        // back.
        inner = QString::asprintf("0x%08X", static_cast<unsigned>(static_cast<uint32_t>(value.number)));
        break;
    // Every font member is written, so FontFromJson accepts its own output.
    case PropertyKind::Font: {
        QJsonObject f;
        f.insert(QLatin1String("name"), value.font->Name());
        f.insert(QLatin1String("size"), value.font->Size());
        f.insert(QLatin1String("bold"), value.font->Bold());
        f.insert(QLatin1String("italic"), value.font->Italic());
        f.insert(QLatin1String("underline"), value.font->Underline());
        inner = f;
        break;
    }
    case PropertyKind::Picture: {
        QJsonObject p;
        const Picture& pic = *value.picture;
        switch (pic.Type()) {
        case PictureType::None: p.insert(QLatin1String("type"), QLatin1String("none")); break;
        case PictureType::Bitmap: p.insert(QLatin1String("type"), QLatin1String("bitmap")); break;
        case PictureType::Icon: p.insert(QLatin1String("type"), QLatin1String("icon")); break;
        }
        // An empty picture is written as {"type": "none"} with no "png", which is the only form
        // PictureFromJson accepts for none.
        if (!pic.IsEmpty())
            p.insert(QLatin1String("png"), QString::fromLatin1(pic.EncodePng().toBase64()));
        inner = p;
        break;
    }
    case PropertyKind::NoPicture: inner = QJsonValue::Null; break;
    }
    QJsonObject tagged;
    tagged.insert(tag, inner);
    return tagged;
}

PropertyValue FromTaggedJson(const QJsonValue& json, const JsonOrigin& at)
{
    // Exactly one member is required. For example, {"i16": -1} passes, while {} or {"i16": 1,
    // "i32": 2} fail.
    if (!json.isObject() || json.toObject().size() != 1)
        Fail(at, QStringLiteral("needs an object with one type tag, such as {\"i16\": -1}"));
    const QJsonObject o = json.toObject();
    const QString tag = o.begin().key();
    const QJsonValue v = o.begin().value();
    PropertyKind kind;
    if (!KindOfTag(tag, &kind))
        Fail(at, QStringLiteral("unknown type tag \"%1\"").arg(tag));
    switch (kind) {
    case PropertyKind::Int16:
        return PropertyValue::Int16(static_cast<int16_t>(WholeNumber(v, INT16_MIN, INT16_MAX, at, "i16")));
    case PropertyKind::Int32:
        return PropertyValue::Int32(static_cast<int32_t>(WholeNumber(v, INT32_MIN, INT32_MAX, at, "i32")));
    case PropertyKind::Bool:
        if (v.isBool())
            return PropertyValue::Bool(v.toBool());
        // A boolean is accepted as true/false or as a 16-bit number, because ToTaggedJson writes
        // booleans from number.
        return PropertyValue::BoolRaw(static_cast<int16_t>(WholeNumber(v, INT16_MIN, INT16_MAX, at, "bool")));
    case PropertyKind::Text:
        if (!v.isString())
            Fail(at, QStringLiteral("\"str\" needs text"));
        return PropertyValue::Text(v.toString());
    case PropertyKind::Color: return PropertyValue::Color(ColorFromJson(v, at));
    case PropertyKind::Font: return PropertyValue::Font(FontFromJson(v, at));
    case PropertyKind::Picture:
    case PropertyKind::NoPicture:
        // A null value gives a null picture reference, which is how a stored "no picture" comes
        // back.
        if (v.isNull())
            return PropertyValue::Picture(nullptr);
        return PropertyValue::Picture(PictureFromJson(v, at));
    }
    // The switch returns for every kind it lists; this line ends any other path with a throw
    // instead of falling off the end.
    Fail(at, QStringLiteral("unknown type tag \"%1\"").arg(tag));
}

}  // namespace quorvane
