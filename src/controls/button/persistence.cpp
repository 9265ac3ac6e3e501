#include "controls/button/persistence.h"

#include "platform/checked.h"
#include "platform/bag/persist_error.h"

namespace quorvane {

namespace {

QString K(const char* key) { return QString::fromLatin1(key); }

// The bag names the key for a wrong kind; an overflow does not, so add it.
template <typename F>
auto Read(const PropertyBag& bag, const char* key, F&& read)
{
    try {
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

    p.buttonType = static_cast<ButtonType>(i32("BTYPE", 2));
    p.caption = Read(bag, "TX", [&](const QString& k) { return bag.ReadText(k, QString()); });
    p.enabled = boolean("ENAB", true);
    p.font = Read(bag, "FONT", [&](const QString& k) { return bag.ReadFont(k, d.currentFont); });
    p.colorScheme = static_cast<ColorScheme>(i32("COLTYPE", 1));
    p.showFocusRect = boolean("FOCUSR", true);
    p.backColor = colour("BCOL", d.systemFace);
    p.backOver = colour("BCOLO", p.backColor);
    p.foreColor = colour("FCOL", d.systemText);
    p.foreOver = colour("FCOLO", p.foreColor);
    p.maskColor = colour("MCOL", 0xC0C0C0);
    p.mousePointer = Read(bag, "MPTR", [&](const QString& k) { return bag.ReadInt16(k, 0); });
    p.mouseIcon = picture("MICON");
    p.pictureNormal = picture("PICN");
    p.pictureOver = picture("PICH");
    p.useMaskColor = boolean("UMCOL", true);
    p.softBevel = boolean("SOFT", false);
    p.picturePosition = static_cast<PicturePosition>(i32("PICPOS", 0));
    p.useGreyscale = boolean("NGREY", false);
    p.specialEffect = static_cast<SpecialEffect>(i32("FX", 0));
    p.handPointer = boolean("HAND", false);
    p.checkBoxBehaviour = boolean("CHECK", false);
    p.value = boolean("VALUE", false);
    return p;
}

void WriteButtonProperties(PropertyBag& bag, const ButtonProperties& p)
{
    bag.WriteInt32(K("BTYPE"), ToInt(p.buttonType));
    bag.WriteText(K("TX"), p.caption);
    bag.WriteBool(K("ENAB"), p.enabled);
    bag.WriteFont(K("FONT"), p.font);
    bag.WriteInt32(K("COLTYPE"), ToInt(p.colorScheme));
    bag.WriteBool(K("FOCUSR"), p.showFocusRect);
    bag.WriteInt32(K("BCOL"), static_cast<int32_t>(p.backColor));
    bag.WriteInt32(K("BCOLO"), static_cast<int32_t>(p.backOver));
    bag.WriteInt32(K("FCOL"), static_cast<int32_t>(p.foreColor));
    bag.WriteInt32(K("FCOLO"), static_cast<int32_t>(p.foreOver));
    bag.WriteInt32(K("MCOL"), static_cast<int32_t>(p.maskColor));
    bag.WriteInt16(K("MPTR"), p.mousePointer);
    bag.WritePicture(K("MICON"), p.mouseIcon ? p.mouseIcon : Picture::Empty());
    bag.WritePicture(K("PICN"), p.pictureNormal);
    bag.WritePicture(K("PICH"), p.pictureOver);
    bag.WriteBool(K("UMCOL"), p.useMaskColor);
    bag.WriteBool(K("SOFT"), p.softBevel);
    bag.WriteInt32(K("PICPOS"), ToInt(p.picturePosition));
    bag.WriteBool(K("NGREY"), p.useGreyscale);
    bag.WriteInt32(K("FX"), ToInt(p.specialEffect));
    bag.WriteBool(K("HAND"), p.handPointer);
    bag.WriteBool(K("CHECK"), p.checkBoxBehaviour);
    bag.WriteBool(K("VALUE"), p.value);
}

}  // namespace quorvane
