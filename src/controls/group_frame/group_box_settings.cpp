/*
 * Reads and writes the frame's stored settings through a PropertyBag, under the keys of
 * property_keys.h. Reading gathers every value into a local Settings before applying any, so a
 * read that throws leaves the frame unchanged. Writing passes each value with its default so that
 * the bag can leave equal ones out. The font and caption defaults come from the host site when
 * there is one.
 */
#include "controls/group_frame/group_box.h"
#include "controls/group_frame/property_keys.h"
#include "platform/bag/property_bag.h"
#include "platform/checked.h"
#include "platform/widget/control_site.h"

namespace quorvane {

namespace {

using namespace group_box_keys;

constexpr ColorValue kDefaultBackColor = SystemColor(kColorButtonFace);
constexpr ColorValue kDefaultForeColor = SystemColor(kColorButtonText);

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
    // Without a site the font default is null and the caption default is an empty string.
    const FontRef ambientFont = site_ ? site_->AmbientFont() : nullptr;
    const QString displayName = site_ ? site_->DisplayName() : QString();

    // Everything is read before anything is applied.
    Settings s;
    s.backColor = bag.ReadColor(kBackColor, kDefaultBackColor);
    s.foreColor = bag.ReadColor(kForeColor, kDefaultForeColor);
    s.font = bag.ReadFont(kFont, ambientFont);
    s.borderStyle = bag.ReadInt32(kBorderStyle, 1);
    s.dropMode = bag.ReadInt16(kOLEDropMode, 0);
    s.backStyle = bag.ReadInt16(kBackStyle, 1);
    s.caption = bag.ReadText(kCaption, displayName);
    s.enabled = bag.ReadBool(kEnabled, true);
    s.appearance = bag.ReadInt16(kAppearance, 1);

    DrawingSurface().SetBackColor(s.backColor);
    DrawingSurface().SetTextColor(s.foreColor);
    // A stored font is shared with the bag; without one the frame has its own
    // copy of the host's.
    if (!s.font) {
        // A null result (no stored font and no host font) gets a fresh FontObject, so font_ is
        // never set to null here.
        s.font = std::make_shared<FontObject>();
    } else if (s.font == ambientFont) {
        // Cloned so that changes to the frame's font do not reach the host's ambient font object.
        s.font = s.font->Clone();
    }
    ApplyFont(s.font);
    borderStyle_ = s.borderStyle;
    dropMode_ = s.dropMode;
    // Drops are accepted only in mode 1; any other stored value leaves them off.
    setAcceptDrops(dropMode_ == 1);
    // Stored data may make the frame transparent; only the writer refuses 0.
    ControlWidget::SetBackStyle(s.backStyle);
    caption_ = s.caption;
    enabled_ = s.enabled;
    // Must follow the assignment, because the surface takes its enabled look from enabled_.
    ApplyEnabledToSurface();
    appearance_ = s.appearance;
}

void GroupBox::WriteProperties(PropertyBag& bag) const
{
    const FontRef ambientFont = site_ ? site_->AmbientFont() : nullptr;
    bag.WriteColor(kBackColor, BackColor(), kDefaultBackColor);
    bag.WriteColor(kForeColor, ForeColor(), kDefaultForeColor);
    // Without a host font there is nothing to compare against, so the form without a default is
    // used.
    if (ambientFont) {
        bag.WriteFont(kFont, font_, ambientFont);
    } else {
        bag.WriteFont(kFont, font_);
    }
    bag.WriteInt32(kBorderStyle, borderStyle_, 1);
    bag.WriteInt16(kOLEDropMode, dropMode_, 0);
    // BackStyle is held as int32 by ControlWidget; the checked ToInt16 narrows it to the 16-bit
    // form that ReadProperties reads back.
    bag.WriteInt16(kBackStyle, ToInt16(BackStyle()), 1);
    bag.WriteText(kCaption, caption_, site_ ? site_->DisplayName() : QString());
    bag.WriteBool(kEnabled, enabled_, true);
    bag.WriteInt16(kAppearance, appearance_, 1);
}

}  // namespace quorvane
