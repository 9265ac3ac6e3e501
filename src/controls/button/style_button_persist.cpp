// Creation, loading and saving of a StyleButton on its host.
#include "controls/button/persistence.h"
#include "controls/button/style_button.h"

namespace quorvane {

void StyleButton::InitNew()
{
    st_.props.enabled = true;
    st_.props.showFocusRect = true;
    st_.props.useMaskColor = true;
    st_.props.caption = site_ ? site_->DisplayName() : QString();
    // A copy: the font properties must not restyle the host's own font.
    if (site_ && site_->AmbientFont())
        UseFont(site_->AmbientFont()->Clone());
    st_.props.buttonType = ButtonType::DoubleBevel;
    st_.props.colorScheme = ColorScheme::SystemColors;
    SetColors();
    st_.props.backColor = st_.colors.faceColor;
    st_.props.backOver = st_.colors.faceColor;
    st_.props.foreColor = st_.colors.textColor;
    st_.props.foreOver = st_.colors.textColor;
    st_.props.maskColor = 0xC0C0C0;
    CalcTextRects();
}

void StyleButton::Load(const PropertyBag& bag)
{
    const ButtonLoadDefaults defaults{st_.props.font, TranslateColor(SystemColor(kColorButtonFace)),
                                      TranslateColor(SystemColor(kColorButtonText))};
    const ButtonProperties loaded = ReadButtonProperties(bag, defaults);

    st_.props = loaded;
    UseFont(loaded.font);
    ApplyPointer();
    // Replaces the pointer shape and custom pointer just read.
    SetHandPointer(loaded.handPointer);
    setEnabled(loaded.enabled);
    CalcPicSize();
    CalcTextRects();
    SetAccessKey();
}

void StyleButton::Save(PropertyBag& bag) const
{
    WriteButtonProperties(bag, st_.props);
}

}  // namespace quorvane
