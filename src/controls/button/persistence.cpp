/*
 * Moves the button's settings between a PropertyBag and ButtonProperties under the button_key
 * names. Every read goes through Read, which turns an OverflowError into a PersistError carrying
 * the bag's source file and the key; other exceptions pass through unchanged. Reads run in the
 * same key order as writes. Some defaults come from values read just before them, so the order of
 * the reads matters.
 */
#include "controls/button/persistence.h"

#include "platform/checked.h"
#include "platform/bag/persist_error.h"

namespace quorvane {

namespace key = button_key;

namespace {

QString K(const char* key) { return QString::fromLatin1(key); }

// The bag names the key for a wrong kind; an overflow does not, so add it.
template <typename F>
auto Read(const PropertyBag& bag, const char* key, F&& read)
{
    try {
        // The key string is built once here and used both for the read and, on overflow, inside
        // the error.
        return read(K(key));
    } catch (const OverflowError& e) {
        throw PersistError(bag.SourceFile(), K(key), QString::fromUtf8(e.what()));
    }
}

}  // namespace

ButtonProperties ReadButtonProperties(const PropertyBag& bag, const ButtonLoadDefaults& d)
{
    ButtonProperties p;
    auto i32 = [&](const char* key, int32_t def) {
        return Read(bag, key, [&](const QString& k) { return bag.ReadInt32(k, def); });
    };
    auto boolean = [&](const char* key, bool def) {
        return Read(bag, key, [&](const QString& k) { return bag.ReadBool(k, def); });
    };
    auto colour = [&](const char* key, ColorValue def) {
        return Read(bag, key, [&](const QString& k) { return bag.ReadColor(k, def); });
    };
    auto picture = [&](const char* key) {
        return Read(bag, key, [&](const QString& k) { return bag.ReadPicture(k, nullptr); });
    };

    // Enum-valued keys are stored as integers and cast back to the enum here, with no range check
    // of their own.
    p.buttonType = static_cast<ButtonType>(i32(key::kButtonType, 2));
    p.caption = Read(bag, key::kCaption, [&](const QString& k) { return bag.ReadText(k, QString()); });
    p.enabled = boolean(key::kEnabled, true);
    p.font = Read(bag, key::kFont, [&](const QString& k) { return bag.ReadFont(k, d.currentFont); });
    p.colorScheme = static_cast<ColorScheme>(i32(key::kColorScheme, 1));
    p.showFocusRect = boolean(key::kShowFocusRect, true);
    p.backColor = colour(key::kBackColor, d.systemFace);
    // BackOver defaults to the BackColor just read, so a bag holding BCOL but no BCOLO hovers in
    // that same colour; FCOLO follows FCOL the same way.
    p.backOver = colour(key::kBackOver, p.backColor);
    p.foreColor = colour(key::kForeColor, d.systemText);
    p.foreOver = colour(key::kForeOver, p.foreColor);
    p.maskColor = colour(key::kMaskColor, 0xC0C0C0);
    // MousePointer is read as a 16-bit value, matching the 16-bit write below.
    p.mousePointer = Read(bag, key::kMousePointer, [&](const QString& k) { return bag.ReadInt16(k, 0); });
    p.mouseIcon = picture(key::kMouseIcon);
    p.pictureNormal = picture(key::kPictureNormal);
    p.pictureOver = picture(key::kPictureOver);
    p.useMaskColor = boolean(key::kUseMaskColor, true);
    p.softBevel = boolean(key::kSoftBevel, false);
    p.picturePosition = static_cast<PicturePosition>(i32(key::kPicturePosition, 0));
    p.useGreyscale = boolean(key::kUseGreyscale, false);
    p.specialEffect = static_cast<SpecialEffect>(i32(key::kSpecialEffect, 0));
    // Only the flag is read here; mousePointer and mouseIcon keep their own stored values.
    p.handPointer = boolean(key::kHandPointer, false);
    p.checkBoxBehaviour = boolean(key::kCheckBoxBehaviour, false);
    p.value = boolean(key::kValue, false);
    return p;
}

void WriteButtonProperties(PropertyBag& bag, const ButtonProperties& p)
{
    // Writes follow kSaved's order, and the reader mirrors that order.
    bag.WriteInt32(K(key::kButtonType), ToInt(p.buttonType));
    bag.WriteText(K(key::kCaption), p.caption);
    bag.WriteBool(K(key::kEnabled), p.enabled);
    bag.WriteFont(K(key::kFont), p.font);
    bag.WriteInt32(K(key::kColorScheme), ToInt(p.colorScheme));
    bag.WriteBool(K(key::kShowFocusRect), p.showFocusRect);
    // Colours are written as signed 32-bit integers through a plain cast.
    bag.WriteInt32(K(key::kBackColor), static_cast<int32_t>(p.backColor));
    bag.WriteInt32(K(key::kBackOver), static_cast<int32_t>(p.backOver));
    bag.WriteInt32(K(key::kForeColor), static_cast<int32_t>(p.foreColor));
    bag.WriteInt32(K(key::kForeOver), static_cast<int32_t>(p.foreOver));
    bag.WriteInt32(K(key::kMaskColor), static_cast<int32_t>(p.maskColor));
    bag.WriteInt16(K(key::kMousePointer), p.mousePointer);
    // A missing mouse icon is written as Picture::Empty(); the two face pictures pass through as
    // they are, null included.
    bag.WritePicture(K(key::kMouseIcon), p.mouseIcon ? p.mouseIcon : Picture::Empty());
    bag.WritePicture(K(key::kPictureNormal), p.pictureNormal);
    bag.WritePicture(K(key::kPictureOver), p.pictureOver);
    bag.WriteBool(K(key::kUseMaskColor), p.useMaskColor);
    bag.WriteBool(K(key::kSoftBevel), p.softBevel);
    bag.WriteInt32(K(key::kPicturePosition), ToInt(p.picturePosition));
    bag.WriteBool(K(key::kUseGreyscale), p.useGreyscale);
    bag.WriteInt32(K(key::kSpecialEffect), ToInt(p.specialEffect));
    bag.WriteBool(K(key::kHandPointer), p.handPointer);
    bag.WriteBool(K(key::kCheckBoxBehaviour), p.checkBoxBehaviour);
    bag.WriteBool(K(key::kValue), p.value);
}

}  // namespace quorvane
