/*
 * Implements StyleButton. Its property writers store a value in st_.props and recompute what
 * depends on it: working colours through SetColors, caption and picture layout through the
 * renderer, and the cursor through ApplyPointer. Most writers then force a Redraw and announce the
 * change to the ControlSite. Redraw paints the chosen look into the retained DrawingSurface and
 * schedules a widget update; it skips the paint when caption and state are unchanged or drawing is
 * off. The site, when present, supplies design mode, default-button display, access keys and
 * ambient-change signals. Layout must be refreshed before a repaint, or the caption is drawn where
 * the old font or picture put it.
 */
#include "controls/button/style_button.h"

#include "controls/button/access_key.h"
#include "controls/button/paint/color_math.h"
#include "controls/button/paint/color_scheme.h"
#include "controls/button/pointer.h"
#include "controls/button/property_keys.h"
#include "platform/checked.h"
#include "platform/event_boundary.h"

#include <QApplication>
#include <QPalette>
#include <QScopeGuard>

#include <atomic>
#include <stdexcept>

namespace quorvane {

namespace {

// Window ids start at 0x10000 and step by 4; the atomic counter keeps them distinct across
// threads.
int32_t NextWindowId()
{
    static std::atomic<int32_t> next{0x10000};
    return next.fetch_add(4);
}

}  // namespace

namespace key = button_key;

// A null renderer is replaced by the default ButtonRenderer, here and in SetRenderer.
StyleButton::StyleButton(QWidget* parent, std::unique_ptr<ButtonRenderer> renderer)
    : ControlWidget(parent), renderer_(renderer ? std::move(renderer) : std::make_unique<ButtonRenderer>()),
      hwnd_(NextWindowId())
{
    // Drawing starts enabled. The fresh FontObject goes through UseFont so its Changed signal
    // already reaches the surface.
    st_.drawEnabled = true;
    UseFont(std::make_shared<FontObject>());
    InitInput();
}

void StyleButton::SetRenderer(std::unique_ptr<ButtonRenderer> renderer)
{
    renderer_ = renderer ? std::move(renderer) : std::make_unique<ButtonRenderer>();
    // The layout so far was the old renderer's measure.
    CalcPicSize();
    CalcTextRects();
    Redraw(st_.lastState, true);
}

void StyleButton::SetSite(ControlSite* site)
{
    // The old site's ambient signal is dropped before the new one is connected, and a null site
    // leaves none connected; ConnectAccessKey runs either way.
    QObject::disconnect(ambientConnection_);
    site_ = site;
    if (site)
        ambientConnection_ = connect(site, &ControlSite::AmbientChanged, this, &StyleButton::OnAmbientChanged);
    ConnectAccessKey();
}

// --- Routines the writers share ---------------------------------------------

bool StyleButton::DesignMode() const
{
    // Without a site the button counts as running, not designing.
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

void StyleButton::Redraw(LookState state, bool force)
{
    // A checked check-box button always paints pressed, whatever state was asked for.
    if (st_.props.checkBoxBehaviour && st_.props.value)
        state = LookState::Down;
    // An unforced call with the same caption and state as the last paint does nothing, for example
    // asking for Up again right after an Up paint.
    if (!force && st_.props.caption == st_.lastCaption && state == st_.lastState)
        return;
    // These checks come before lastState and lastCaption are recorded, so a skipped paint is never
    // later taken as already done.
    if (st_.geom.clientHeight == 0 || !st_.drawEnabled)
        return;
    st_.lastState = state;
    st_.lastCaption = st_.props.caption;

    Surface& surface = DrawingSurface();
    const Rect face = Rect::FromSize(0, 0, st_.geom.clientWidth, st_.geom.clientHeight);
    // The face fill below covers a surface of the client's size.
    if (face.Intersect(surface.Bounds()) != surface.Bounds())
        surface.Clear();
    // Under CustomColors every colour of a hover repaint derives from
    // BackOver; the kept BackColor comes back even when a look fails.
    const bool hoverSwap = st_.hovering && st_.props.colorScheme == ColorScheme::CustomColors;
    // The swap edits the saved BackColor for the length of the paint. putBack restores it and
    // rederives the colours, on both the normal path and the exception path.
    const ColorValue keptBack = st_.props.backColor;
    auto putBack = [&] {
        if (!hoverSwap)
            return;
        st_.props.backColor = keptBack;
        SetColors();
    };
    if (hoverSwap) {
        st_.props.backColor = st_.props.backOver;
        SetColors();
    }
    try {
        surface.FillRect(face, st_.colors.faceColor);
        // Disabled wins over any state, and a state other than Up or Down gets only the face fill.
        if (!st_.props.enabled)
            PaintLook(LookBranch::Disabled);
        else if (state == LookState::Up)
            PaintLook(LookBranch::Up);
        else if (state == LookState::Down)
            PaintLook(LookBranch::Down);
    } catch (...) {
        putBack();
        throw;
    }
    putBack();
    // The surface is retained; update() only schedules the widget to show it.
    update();
}

void StyleButton::PaintLook(LookBranch branch)
{
    const bool asDefault = DisplayAsDefault();
    const quorvane::ButtonType type = st_.props.buttonType;
    Surface& surface = DrawingSurface();
    CaptionLayout captionLayout = st_.layout;
    QFont captionFont = surface.Font();
    // Only the Up look of a ShadedPanel shown as the default button gets the bold caption, with
    // its own layout computed from the bold copy.
    if (type == ButtonType::ShadedPanel && branch == LookBranch::Up && asDefault) {
        // The default panel's caption is laid out and drawn bold from a copy:
        // the font object is shared with the saved settings, and a paint
        // must not edit them.
        captionFont.setBold(true);
        captionLayout = renderer_->CalcTextRects(st_, captionFont);
    }
    // The pressed RoundedBevel takes its caption's effect colours from the
    // pressed face; nothing else of that look reads brightFaceColor, so it
    // holds the pressed face for the whole look and then the value SetColors
    // gives this style.
    const bool pressedBevel = type == ButtonType::RoundedBevel && branch == LookBranch::Down;
    // The guard runs on every exit, exceptions included, so the borrowed brightFaceColor goes back
    // to the face colour shifted by 48.
    auto brightBack = qScopeGuard([&] {
        if (pressedBevel)
            st_.colors.brightFaceColor = ShiftColor(st_.colors.faceColor, 48, false, st_.props.softBevel);
    });
    if (pressedBevel)
        st_.colors.brightFaceColor = ShiftColor(st_.colors.shadowColor, -16, false, st_.props.softBevel);
    // The renderer returns the caption state it drew, and that state is kept in st_.layout.
    const PaintFrame frame{st_, branch, asDefault, backdrop_.get(), captionLayout, captionFont, &composedPictures_};
    st_.layout.captionState = renderer_->Paint(frame, surface);
}

void StyleButton::CalcTextRects()
{
    // Layout uses the surface's font, which UseFont keeps in step with the font object.
    st_.layout = renderer_->CalcTextRects(st_, DrawingSurface().Font());
}

void StyleButton::CalcPicSize()
{
    const PictureSize size = renderer_->CalcPicSize(st_);
    st_.layout.picWidth = size.width;
    st_.layout.picHeight = size.height;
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
    // System and parent colours are sampled on each call, so palette changes show only after
    // SetColors runs again.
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
    // Keys are cleared first, so a caption without an access key leaves the site with none.
    site_->SetAccessKeys(QString());
    if (const auto key = AccessKeyOf(st_.props.caption))
        site_->SetAccessKeys(QString(*key));
}

void StyleButton::UseFont(const FontRef& object)
{
    // Disconnecting first stops a replaced font object from still setting the surface font.
    QObject::disconnect(fontConnection_);
    st_.props.font = object;
    // The object is shared with the bag and the font properties; whoever
    // edits it, the surface draws with its current values.
    fontConnection_ = connect(object.get(), &FontObject::Changed, this,
                              [this] { DrawingSurface().SetFont(st_.props.font->ToQFont()); });
    DrawingSurface().SetFont(object->ToQFont());
}

void StyleButton::ApplyPointer()
{
    bool isDefault = false;
    // isDefault true means no cursor of the button's own, so the widget's cursor is unset rather
    // than set.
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
    // In design mode EtchedOutline turns bold on the shared font object itself. For Transparent
    // while drawing is on, a failed CaptureBackdrop returns early: the type stays stored, but
    // there is no resize and no notice.
    if (DesignMode() && value == ButtonType::EtchedOutline)
        st_.props.font->SetBold(true);
    else if (value == ButtonType::Transparent && st_.drawEnabled && !CaptureBackdrop())
        return;
    HandleResize();
    Notify(key::kButtonType);
}

void StyleButton::SetCaption(const QString& value)
{
    st_.props.caption = value;
    SetAccessKey();
    CalcTextRects();
    Redraw(LookState::Up, true);
    Notify(key::kCaption);
}

void StyleButton::SetEnabled(bool value)
{
    st_.props.enabled = value;
    Redraw(LookState::Up, true);
    setEnabled(value);
    Notify(key::kEnabled);
}

void StyleButton::SetFont(const FontRef& value)
{
    // A null font throws before any state changes.
    if (!value)
        throw std::invalid_argument("Font: no font object given");
    UseFont(value);
    CalcTextRects();
    Redraw(LookState::Up, true);
    Notify(key::kFont);
}

void StyleButton::SetColorScheme(quorvane::ColorScheme value)
{
    st_.props.colorScheme = value;
    SetColors();
    Redraw(LookState::Up, true);
    Notify(key::kColorScheme);
}

void StyleButton::SetShowFocusRect(bool value)
{
    st_.props.showFocusRect = value;
    Redraw(st_.lastState, true);
    Notify(key::kShowFocusRect);
}

void StyleButton::SetBackColor(ColorValue value)
{
    st_.props.backColor = value;
    // In design mode BackOver follows BackColor, so the button shows no hover change until
    // BackOver is set on its own.
    if (DesignMode())
        st_.props.backOver = value;
    RecolorAndNotify(key::kBackColor);
}

void StyleButton::SetBackOver(ColorValue value)
{
    st_.props.backOver = value;
    RecolorAndNotify(key::kBackOver);
}

void StyleButton::SetForeColor(ColorValue value)
{
    st_.props.foreColor = value;
    if (DesignMode())
        st_.props.foreOver = value;
    RecolorAndNotify(key::kForeColor);
}

void StyleButton::SetForeOver(ColorValue value)
{
    st_.props.foreOver = value;
    RecolorAndNotify(key::kForeOver);
}

void StyleButton::SetMaskColor(ColorValue value)
{
    st_.props.maskColor = value;
    RecolorAndNotify(key::kMaskColor);
}

void StyleButton::SetMousePointer(int32_t value)
{
    // ToInt16 rejects anything outside the 16-bit range, such as 40000. The stored pointer stays
    // as it was, and the error gains the property name.
    try {
        st_.props.mousePointer = ToInt16(value);
    } catch (const OverflowError& e) {
        throw OverflowError(std::string("MousePointer: ") + e.what());
    }
    ApplyPointer();
    Notify(key::kMousePointer);
}

void StyleButton::SetMouseIcon(const PictureRef& value)
{
    // Only a null, an empty or a usable icon picture is stored; anything else is ignored, yet the
    // notice is still sent.
    if (!value || value->IsEmpty() || IsPointerPicture(value)) {
        st_.props.mouseIcon = value;
        ApplyPointer();
    }
    Notify(key::kMouseIcon);
}

void StyleButton::SetHandPointer(bool value)
{
    st_.props.handPointer = value;
    // Turning the hand pointer on installs the shared hand icon as the custom pointer; turning it
    // off clears the icon and falls back to the arrow.
    st_.props.mouseIcon = value ? HandPointerPicture() : nullptr;
    st_.props.mousePointer = value ? kPointerCustom : kPointerArrow;
    ApplyPointer();
    Notify(key::kHandPointer);
}

void StyleButton::SetSoftBevel(bool value)
{
    st_.props.softBevel = value;
    RecolorAndNotify(key::kSoftBevel);
}

void StyleButton::SetPictureNormal(const PictureRef& value)
{
    st_.props.pictureNormal = value;
    CalcPicSize();
    CalcTextRects();
    Redraw(st_.lastState, true);
    Notify(key::kPictureNormal);
}

void StyleButton::SetPictureOver(const PictureRef& value)
{
    st_.props.pictureOver = value;
    // The over picture shows only while hovering, so no repaint is needed otherwise.
    if (st_.hovering)
        Redraw(st_.lastState, true);
    Notify(key::kPictureOverNotice);
}

void StyleButton::SetPicturePosition(quorvane::PicturePosition value)
{
    st_.props.picturePosition = value;
    // Unlike the other writers, this one sends the notice before the relayout and repaint.
    Notify(key::kPicturePosition);
    CalcTextRects();
    Redraw(st_.lastState, true);
}

void StyleButton::SetUseMaskColor(bool value)
{
    st_.props.useMaskColor = value;
    // Mask and greyscale settings act on a picture, so without PictureNormal the paint is skipped.
    if (st_.props.pictureNormal)
        Redraw(st_.lastState, true);
    Notify(key::kUseMaskColor);
}

void StyleButton::SetUseGreyscale(bool value)
{
    st_.props.useGreyscale = value;
    if (st_.props.pictureNormal)
        Redraw(st_.lastState, true);
    Notify(key::kUseGreyscale);
}

void StyleButton::SetSpecialEffect(quorvane::SpecialEffect value)
{
    st_.props.specialEffect = value;
    Redraw(st_.lastState, true);
    Notify(key::kSpecialEffect);
}

void StyleButton::SetCheckBoxBehaviour(bool value)
{
    st_.props.checkBoxBehaviour = value;
    Redraw(st_.lastState, true);
    Notify(key::kCheckBoxBehaviour);
}

void StyleButton::SetValue(bool value)
{
    st_.props.value = value;
    // Value shows only under check-box behaviour, where Redraw turns Up into Down when Value is
    // set.
    if (st_.props.checkBoxBehaviour)
        Redraw(LookState::Up, true);
    Notify(key::kValue);
}

// --- Font properties ------------------------------------------------------------

bool StyleButton::FontBold() const
{
    return st_.props.font->Bold();
}
bool StyleButton::FontItalic() const
{
    return st_.props.font->Italic();
}
bool StyleButton::FontUnderline() const
{
    return st_.props.font->Underline();
}
QString StyleButton::FontName() const
{
    return st_.props.font->Name();
}

int16_t StyleButton::FontSize() const
{
    // The font's size is rounded to a 16-bit integer.
    return RoundToInt16(st_.props.font->Size());
}

void StyleButton::SetFontBold(bool value)
{
    st_.props.font->SetBold(value);
    RelayoutAndRepaint();
}

void StyleButton::SetFontItalic(bool value)
{
    st_.props.font->SetItalic(value);
    RelayoutAndRepaint();
}

void StyleButton::SetFontUnderline(bool value)
{
    st_.props.font->SetUnderline(value);
    RelayoutAndRepaint();
}

void StyleButton::SetFontSize(int16_t value)
{
    st_.props.font->SetSize(value);
    RelayoutAndRepaint();
}

void StyleButton::SetFontName(const QString& value)
{
    st_.props.font->SetName(value);
    RelayoutAndRepaint();
}

// Layout first: the repaint draws the caption where the new font puts it.
void StyleButton::RelayoutAndRepaint()
{
    CalcTextRects();
    Redraw(LookState::Up, true);
}

// --- Methods ----------------------------------------------------------------------

void StyleButton::DisableRefresh()
{
    // Redraw returns early until Refresh turns drawing back on.
    st_.drawEnabled = false;
}

void StyleButton::Refresh()
{
    // A Transparent button whose backdrop cannot be captured is left as it is, with drawing still
    // off if it was off.
    if (st_.props.buttonType == ButtonType::Transparent && !CaptureBackdrop())
        return;
    SetColors();
    CalcTextRects();
    // Drawing is turned on only after colours and layout are fresh, so the forced Redraw paints
    // with them.
    st_.drawEnabled = true;
    Redraw(st_.lastState, true);
}

void StyleButton::OnAmbientChanged(const QString&)
{
    // The work is deferred to the event boundary, and ambient changes leave CustomColors buttons
    // untouched.
    AtEventBoundary([this] {
        if (st_.props.colorScheme == ColorScheme::CustomColors)
            return;
        SetColors();
        Redraw(st_.lastState, true);
    });
}

}  // namespace quorvane
