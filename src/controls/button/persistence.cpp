#include "controls/button/persistence.h"

namespace quorvane {

namespace key = button_key;

namespace {

QString K(const char* key)
{
    return QString::fromLatin1(key);
}

}  // namespace

ButtonProperties ReadButtonProperties(const PropertyBag& bag, const ButtonLoadDefaults& d)
{
    ButtonProperties p;
    auto i32 = [&](const char* key, int32_t def) { return bag.ReadInt32(K(key), def); };
    auto boolean = [&](const char* key, bool def) { return bag.ReadBool(K(key), def); };
    auto colour = [&](const char* key, ColorValue def) { return bag.ReadColor(K(key), def); };
    auto picture = [&](const char* key) { return bag.ReadPicture(K(key), nullptr); };

    p.buttonType = static_cast<ButtonType>(i32(key::kButtonType, 2));
    p.caption = bag.ReadText(K(key::kCaption), QString());
    p.enabled = boolean(key::kEnabled, true);
    p.font = bag.ReadFont(K(key::kFont), d.currentFont);
    p.colorScheme = static_cast<ColorScheme>(i32(key::kColorScheme, 1));
    p.showFocusRect = boolean(key::kShowFocusRect, true);
    p.backColor = colour(key::kBackColor, d.systemFace);
    p.backOver = colour(key::kBackOver, p.backColor);
    p.foreColor = colour(key::kForeColor, d.systemText);
    p.foreOver = colour(key::kForeOver, p.foreColor);
    p.maskColor = colour(key::kMaskColor, 0xC0C0C0);
    p.mousePointer = bag.ReadInt16(K(key::kMousePointer), 0);
    p.mouseIcon = picture(key::kMouseIcon);
    p.pictureNormal = picture(key::kPictureNormal);
    p.pictureOver = picture(key::kPictureOver);
    p.useMaskColor = boolean(key::kUseMaskColor, true);
    p.softBevel = boolean(key::kSoftBevel, false);
    p.picturePosition = static_cast<PicturePosition>(i32(key::kPicturePosition, 0));
    p.useGreyscale = boolean(key::kUseGreyscale, false);
    p.specialEffect = static_cast<SpecialEffect>(i32(key::kSpecialEffect, 0));
    p.handPointer = boolean(key::kHandPointer, false);
    p.checkBoxBehaviour = boolean(key::kCheckBoxBehaviour, false);
    p.value = boolean(key::kValue, false);
    return p;
}

void WriteButtonProperties(PropertyBag& bag, const ButtonProperties& p)
{
    bag.WriteInt32(K(key::kButtonType), ToInt(p.buttonType));
    bag.WriteText(K(key::kCaption), p.caption);
    bag.WriteBool(K(key::kEnabled), p.enabled);
    bag.WriteFont(K(key::kFont), p.font);
    bag.WriteInt32(K(key::kColorScheme), ToInt(p.colorScheme));
    bag.WriteBool(K(key::kShowFocusRect), p.showFocusRect);
    bag.WriteInt32(K(key::kBackColor), static_cast<int32_t>(p.backColor));
    bag.WriteInt32(K(key::kBackOver), static_cast<int32_t>(p.backOver));
    bag.WriteInt32(K(key::kForeColor), static_cast<int32_t>(p.foreColor));
    bag.WriteInt32(K(key::kForeOver), static_cast<int32_t>(p.foreOver));
    bag.WriteInt32(K(key::kMaskColor), static_cast<int32_t>(p.maskColor));
    bag.WriteInt16(K(key::kMousePointer), p.mousePointer);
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
