#include "controls/group_frame/group_box.h"

#include "platform/checked.h"
#include "platform/widget/control_site.h"
#include "platform/bag/persist_error.h"
#include "platform/bag/property_bag.h"

namespace quorvane {

namespace {

const QString kBackColor = QStringLiteral("BackColor");
const QString kForeColor = QStringLiteral("ForeColor");
const QString kFont = QStringLiteral("Font");
const QString kBorderStyle = QStringLiteral("BorderStyle");
const QString kOLEDropMode = QStringLiteral("OLEDropMode");
const QString kBackStyle = QStringLiteral("BackStyle");
const QString kCaption = QStringLiteral("Caption");
const QString kEnabled = QStringLiteral("Enabled");
const QString kAppearance = QStringLiteral("Appearance");

constexpr ColorValue kDefaultBackColor = SystemColor(kColorButtonFace);
constexpr ColorValue kDefaultForeColor = SystemColor(kColorButtonText);

// A value too wide for its key is as wrong as one of the wrong type: both
// name the key.
template <typename Read>
auto ReadKey(const PropertyBag& bag, const QString& key, Read read)
{
    try {
        return read();
    } catch (const OverflowError& e) {
        throw PersistError(bag.SourceFile(), key, QString::fromUtf8(e.what()));
    }
}

struct Settings {
    ColorValue backColor;
    ColorValue foreColor;
    FontRef font;
    int32_t borderStyle;
    int16_t dropMode;
    int16_t backStyle;
    QString caption;
    bool enabled;
    int16_t appearance;
};

}  // namespace

void GroupBox::ReadProperties(const PropertyBag& bag)
{
    const FontRef ambientFont = site ? site->AmbientFont() : nullptr;
    const QString displayName = site ? site->DisplayName() : QString();

    // Everything is read before anything is applied.
    Settings s;
    s.backColor = ReadKey(bag, kBackColor, [&] { return bag.ReadColor(kBackColor, kDefaultBackColor); });
    s.foreColor = ReadKey(bag, kForeColor, [&] { return bag.ReadColor(kForeColor, kDefaultForeColor); });
    s.font = ReadKey(bag, kFont, [&] { return bag.ReadFont(kFont, ambientFont); });
    s.borderStyle = ReadKey(bag, kBorderStyle, [&] { return bag.ReadInt32(kBorderStyle, 1); });
    s.dropMode = ReadKey(bag, kOLEDropMode, [&] { return bag.ReadInt16(kOLEDropMode, 0); });
    s.backStyle = ReadKey(bag, kBackStyle, [&] { return bag.ReadInt16(kBackStyle, 1); });
    s.caption = ReadKey(bag, kCaption, [&] { return bag.ReadText(kCaption, displayName); });
    s.enabled = ReadKey(bag, kEnabled, [&] { return bag.ReadBool(kEnabled, true); });
    s.appearance = ReadKey(bag, kAppearance, [&] { return bag.ReadInt16(kAppearance, 1); });

    DrawingSurface().SetBackColor(s.backColor);
    DrawingSurface().SetTextColor(s.foreColor);
    // A stored font is shared with the bag; without one the frame has its own
    // copy of the host's.
    if (!s.font) {
        s.font = std::make_shared<FontObject>();
    } else if (s.font == ambientFont) {
        s.font = s.font->Clone();
    }
    ApplyFont(s.font);
    borderStyle = s.borderStyle;
    dropMode = s.dropMode;
    setAcceptDrops(dropMode == 1);
    // Stored data may make the frame transparent; only the writer refuses 0.
    ControlWidget::SetBackStyle(s.backStyle);
    caption = s.caption;
    enabled = s.enabled;
    ApplyEnabledToSurface();
    appearance = s.appearance;
}

void GroupBox::WriteProperties(PropertyBag& bag) const
{
    const FontRef ambientFont = site ? site->AmbientFont() : nullptr;
    bag.WriteColor(kBackColor, BackColor(), kDefaultBackColor);
    bag.WriteColor(kForeColor, ForeColor(), kDefaultForeColor);
    if (ambientFont) {
        bag.WriteFont(kFont, font, ambientFont);
    } else {
        bag.WriteFont(kFont, font);
    }
    bag.WriteInt32(kBorderStyle, borderStyle, 1);
    bag.WriteInt16(kOLEDropMode, dropMode, 0);
    bag.WriteInt16(kBackStyle, ToInt16(BackStyle()), 1);
    bag.WriteText(kCaption, caption, site ? site->DisplayName() : QString());
    bag.WriteBool(kEnabled, enabled, true);
    bag.WriteInt16(kAppearance, appearance, 1);
}

}  // namespace quorvane
