#include "controls/button/style_button.h"

#include "controls/button/access_key.h"
#include "controls/button/color_scheme.h"
#include "controls/button/pointer.h"
#include "platform/checked.h"

#include <QApplication>
#include <QPalette>

#include <atomic>
#include <stdexcept>

namespace quorvane {

namespace {

int32_t NextWindowId()
{
    static std::atomic<int32_t> next{0x10000};
    return next.fetch_add(4);
}

}  // namespace

StyleButton::StyleButton(QWidget* parent, std::unique_ptr<ButtonRenderer> renderer)
    : ControlWidget(parent), renderer_(std::move(renderer)), hwnd_(NextWindowId())
{
    st_.drawEnabled = true;
    UseFont(std::make_shared<FontObject>());
}

void StyleButton::SetRenderer(std::unique_ptr<ButtonRenderer> renderer)
{
    renderer_ = std::move(renderer);
}

void StyleButton::SetSite(ControlSite* site)
{
    QObject::disconnect(ambientConnection_);
    site_ = site;
    if (site)
        ambientConnection_ = connect(site, &ControlSite::AmbientChanged, this, &StyleButton::OnAmbientChanged);
}

// --- Routines the writers share ---------------------------------------------

bool StyleButton::DesignMode() const
{
    return site_ && !site_->UserMode();
}

bool StyleButton::DisplayAsDefault() const
{
    return site_ && site_->DisplayAsDefault();
}

// The tail of every colour writer: working colours, a forced repaint, the notice.
void StyleButton::RecolorAndNotify(const char* key)
{
    SetColors();
    Redraw(st_.lastState, true);
    Notify(key);
}

void StyleButton::Notify(const char* key)
{
    if (site_)
        site_->PropertyChanged(QString::fromLatin1(key));
}

void StyleButton::Redraw(uint8_t state, bool force)
{
    if (renderer_)
        renderer_->Redraw(*this, state, force);
    update();
}

void StyleButton::ShowNow()
{
    repaint();
}

void StyleButton::CalcTextRects()
{
    if (renderer_)
        renderer_->CalcTextRects(*this);
}

void StyleButton::CalcPicSize()
{
    if (renderer_)
        renderer_->CalcPicSize(*this);
}

void StyleButton::SetColors()
{
    ColorSchemeInputs in;
    const ButtonProperties& p = st_.props;
    in.scheme = p.colorScheme;
    in.backColor = p.backColor;
    in.backOver = p.backOver;
    in.foreColor = p.foreColor;
    in.foreOver = p.foreOver;
    in.maskColor = p.maskColor;
    in.softBevel = p.softBevel;
    in.buttonType = p.buttonType;
    in.system = QApplication::palette();
    // The colours the parent paints its background and text with right now.
    if (const QWidget* parent = parentWidget()) {
        in.parentBack = FromQColor(parent->palette().color(parent->backgroundRole()));
        in.parentText = FromQColor(parent->palette().color(parent->foregroundRole()));
    } else {
        in.parentBack = FromQColor(in.system.color(QPalette::Window));
        in.parentText = FromQColor(in.system.color(QPalette::WindowText));
    }
    st_.colors = DeriveWorkingColors(in);
}

void StyleButton::SetAccessKey()
{
    if (!site_)
        return;
    site_->SetAccessKeys(QString());
    if (const auto key = AccessKeyOf(st_.props.caption))
        site_->SetAccessKeys(QString(*key));
}

void StyleButton::UseFont(const FontRef& font)
{
    QObject::disconnect(fontConnection_);
    st_.props.font = font;
    // The object is shared with the bag and the font properties; whoever
    // edits it, the surface draws with its current values.
    fontConnection_ = connect(font.get(), &FontObject::Changed, this,
                              [this] { DrawingSurface().SetFont(st_.props.font->ToQFont()); });
    DrawingSurface().SetFont(font->ToQFont());
}

void StyleButton::ApplyPointer()
{
    bool isDefault = false;
    const QCursor cursor = CursorFor(st_.props.mousePointer, st_.props.mouseIcon, &isDefault);
    if (isDefault)
        unsetCursor();
    else
        setCursor(cursor);
}

// --- Property writers ---------------------------------------------------------

void StyleButton::SetButtonType(quorvane::ButtonType value)
{
    st_.props.buttonType = value;
    if (DesignMode() && value == ButtonType::EtchedOutline)
        st_.props.font->SetBold(true);
    else if (value == ButtonType::Transparent && st_.drawEnabled && !CaptureBackdrop())
        return;
    HandleResize();
    Notify("BTYPE");
}

void StyleButton::SetCaption(const QString& value)
{
    st_.props.caption = value;
    SetAccessKey();
    CalcTextRects();
    Redraw(0, true);
    Notify("TX");
}

void StyleButton::SetEnabled(bool value)
{
    st_.props.enabled = value;
    Redraw(0, true);
    setEnabled(value);
    Notify("ENAB");
}

void StyleButton::SetFont(const FontRef& value)
{
    if (!value)
        throw std::invalid_argument("Font: no font object given");
    UseFont(value);
    CalcTextRects();
    Redraw(0, true);
    Notify("FONT");
}

void StyleButton::SetColorScheme(quorvane::ColorScheme value)
{
    st_.props.colorScheme = value;
    SetColors();
    Redraw(0, true);
    Notify("COLTYPE");
}

void StyleButton::SetShowFocusRect(bool value)
{
    st_.props.showFocusRect = value;
    Redraw(st_.lastState, true);
    Notify("FOCUSR");
}

void StyleButton::SetBackColor(ColorValue value)
{
    st_.props.backColor = value;
    if (DesignMode())
        st_.props.backOver = value;
    RecolorAndNotify("BCOL");
}

void StyleButton::SetBackOver(ColorValue value)
{
    st_.props.backOver = value;
    RecolorAndNotify("BCOLO");
}

void StyleButton::SetForeColor(ColorValue value)
{
    st_.props.foreColor = value;
    if (DesignMode())
        st_.props.foreOver = value;
    RecolorAndNotify("FCOL");
}

void StyleButton::SetForeOver(ColorValue value)
{
    st_.props.foreOver = value;
    RecolorAndNotify("FCOLO");
}

void StyleButton::SetMaskColor(ColorValue value)
{
    st_.props.maskColor = value;
    RecolorAndNotify("MCOL");
}

void StyleButton::SetMousePointer(int32_t value)
{
    try {
        st_.props.mousePointer = ToInt16(value);
    } catch (const OverflowError& e) {
        throw OverflowError(std::string("MousePointer: ") + e.what());
    }
    ApplyPointer();
    Notify("MPTR");
}

void StyleButton::SetMouseIcon(const PictureRef& value)
{
    if (!value || value->IsEmpty() || IsPointerPicture(value)) {
        st_.props.mouseIcon = value;
        ApplyPointer();
    }
    Notify("MICON");
}

void StyleButton::SetHandPointer(bool value)
{
    st_.props.handPointer = value;
    st_.props.mouseIcon = value ? HandPointerPicture() : nullptr;
    st_.props.mousePointer = value ? kPointerCustom : kPointerArrow;
    ApplyPointer();
    Notify("HAND");
}

void StyleButton::SetSoftBevel(bool value)
{
    st_.props.softBevel = value;
    RecolorAndNotify("SOFT");
}

void StyleButton::SetPictureNormal(const PictureRef& value)
{
    st_.props.pictureNormal = value;
    CalcPicSize();
    CalcTextRects();
    Redraw(st_.lastState, true);
    Notify("PICN");
}

void StyleButton::SetPictureOver(const PictureRef& value)
{
    st_.props.pictureOver = value;
    if (st_.hovering)
        Redraw(st_.lastState, true);
    Notify("PICO");  // saved as "PICH", announced under this name
}

void StyleButton::SetPicturePosition(quorvane::PicturePosition value)
{
    st_.props.picturePosition = value;
    Notify("PICPOS");
    CalcTextRects();
    Redraw(st_.lastState, true);
}

void StyleButton::SetUseMaskColor(bool value)
{
    st_.props.useMaskColor = value;
    if (st_.props.pictureNormal)
        Redraw(st_.lastState, true);
    Notify("UMCOL");
}

void StyleButton::SetUseGreyscale(bool value)
{
    st_.props.useGreyscale = value;
    if (st_.props.pictureNormal)
        Redraw(st_.lastState, true);
    Notify("NGREY");
}

void StyleButton::SetSpecialEffect(quorvane::SpecialEffect value)
{
    st_.props.specialEffect = value;
    Redraw(st_.lastState, true);
    Notify("FX");
}

void StyleButton::SetCheckBoxBehaviour(bool value)
{
    st_.props.checkBoxBehaviour = value;
    Redraw(st_.lastState, true);
    Notify("CHECK");
}

void StyleButton::SetValue(bool value)
{
    st_.props.value = value;
    if (st_.props.checkBoxBehaviour)
        Redraw(0, true);
    Notify("VALUE");
}

// --- Font properties ------------------------------------------------------------

bool StyleButton::FontBold() const { return st_.props.font->Bold(); }
bool StyleButton::FontItalic() const { return st_.props.font->Italic(); }
bool StyleButton::FontUnderline() const { return st_.props.font->Underline(); }
QString StyleButton::FontName() const { return st_.props.font->Name(); }

int16_t StyleButton::FontSize() const
{
    return RoundToInt16(st_.props.font->Size());
}

void StyleButton::SetFontBold(bool value)
{
    st_.props.font->SetBold(value);
    CalcTextRects();
    Redraw(0, true);
}

void StyleButton::SetFontItalic(bool value)
{
    st_.props.font->SetItalic(value);
    CalcTextRects();
    Redraw(0, true);
}

void StyleButton::SetFontUnderline(bool value)
{
    st_.props.font->SetUnderline(value);
    CalcTextRects();
    Redraw(0, true);
}

void StyleButton::SetFontSize(int16_t value)
{
    st_.props.font->SetSize(value);
    CalcTextRects();
    Redraw(0, true);
}

void StyleButton::SetFontName(const QString& value)
{
    st_.props.font->SetName(value);
    CalcTextRects();
    Redraw(0, true);
}

// --- Methods ----------------------------------------------------------------------

void StyleButton::DisableRefresh()
{
    st_.drawEnabled = false;
}

void StyleButton::Refresh()
{
    if (st_.props.buttonType == ButtonType::Transparent && !CaptureBackdrop())
        return;
    SetColors();
    CalcTextRects();
    st_.drawEnabled = true;
    Redraw(st_.lastState, true);
}

void StyleButton::OnAmbientChanged(const QString&)
{
    // A Qt slot: nothing may escape into the event loop.
    try {
        if (st_.props.colorScheme == ColorScheme::CustomColors)
            return;
        SetColors();
        Redraw(st_.lastState, true);
    } catch (const std::exception& e) {
        qWarning("StyleButton: ambient change: %s", e.what());
    }
}

}  // namespace quorvane
