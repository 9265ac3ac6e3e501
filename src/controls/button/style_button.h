#pragma once
// The multi-style push button: its public properties and methods, its life
// cycle on a host (creation, loading, saving, showing, resizing) and the
// working state its looks are painted from. It decides when to lay out and
// repaint and makes every write; measuring and drawing belong to the
// ButtonRenderer it is given.

#include "controls/button/button_renderer.h"
#include "controls/button/paint/button_state.h"
#include "controls/button/pointer_probe.h"
#include "platform/bag/property_bag.h"
#include "platform/widget/control_site.h"
#include "platform/widget/control_widget.h"

#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>

namespace quorvane {

class StyleButton : public ControlWidget {
    Q_OBJECT
public:
    // Initialises the instance (painting allowed). Without a renderer the
    // base ButtonRenderer measures and draws the face only.
    explicit StyleButton(QWidget* parent = nullptr, std::unique_ptr<ButtonRenderer> renderer = nullptr);
    ~StyleButton() override;

    // Lays out again with the new renderer and repaints.
    void SetRenderer(std::unique_ptr<ButtonRenderer> renderer);
    const ButtonRenderer& Renderer() const { return *renderer_; }

    // The host. Not owned; it must outlive the button or be replaced first.
    void SetSite(ControlSite* site);
    ControlSite* Site() const { return site_; }

    // Where the hover logic reads the pointer; null puts the screen's cursor back.
    void SetPointerProbe(std::unique_ptr<PointerProbe> probe);

    // Host life cycle: a new instance is created or loaded, never both.
    void InitNew();
    // Reads every key first; a bag that fails to read (PersistError naming
    // the key) leaves the button as it was.
    void Load(const PropertyBag& bag);
    void Save(PropertyBag& bag) const;

    // --- Properties ---------------------------------------------------------
    quorvane::ButtonType ButtonType() const { return st_.props.buttonType; }
    void SetButtonType(quorvane::ButtonType value);
    const QString& Caption() const { return st_.props.caption; }
    void SetCaption(const QString& value);
    bool Enabled() const { return st_.props.enabled; }
    void SetEnabled(bool value);
    const FontRef& Font() const { return st_.props.font; }
    // Shares the given object; a null font throws std::invalid_argument.
    void SetFont(const FontRef& value);
    quorvane::ColorScheme ColorScheme() const { return st_.props.colorScheme; }
    void SetColorScheme(quorvane::ColorScheme value);
    bool ShowFocusRect() const { return st_.props.showFocusRect; }
    void SetShowFocusRect(bool value);
    ColorValue BackColor() const { return st_.props.backColor; }
    void SetBackColor(ColorValue value);
    ColorValue BackOver() const { return st_.props.backOver; }
    void SetBackOver(ColorValue value);
    ColorValue ForeColor() const { return st_.props.foreColor; }
    void SetForeColor(ColorValue value);
    ColorValue ForeOver() const { return st_.props.foreOver; }
    void SetForeOver(ColorValue value);
    ColorValue MaskColor() const { return st_.props.maskColor; }
    void SetMaskColor(ColorValue value);
    int16_t MousePointer() const { return st_.props.mousePointer; }
    // A value outside 16 bits throws OverflowError.
    void SetMousePointer(int32_t value);
    const PictureRef& MouseIcon() const { return st_.props.mouseIcon; }
    // Icons (and null or empty, which clear it) are taken; another picture
    // is ignored, and the change notice is still sent.
    void SetMouseIcon(const PictureRef& value);
    const PictureRef& PictureNormal() const { return st_.props.pictureNormal; }
    void SetPictureNormal(const PictureRef& value);
    const PictureRef& PictureOver() const { return st_.props.pictureOver; }
    void SetPictureOver(const PictureRef& value);
    bool UseMaskColor() const { return st_.props.useMaskColor; }
    void SetUseMaskColor(bool value);
    bool SoftBevel() const { return st_.props.softBevel; }
    void SetSoftBevel(bool value);
    quorvane::PicturePosition PicturePosition() const { return st_.props.picturePosition; }
    void SetPicturePosition(quorvane::PicturePosition value);
    bool UseGreyscale() const { return st_.props.useGreyscale; }
    void SetUseGreyscale(bool value);
    quorvane::SpecialEffect SpecialEffect() const { return st_.props.specialEffect; }
    void SetSpecialEffect(quorvane::SpecialEffect value);
    bool HandPointer() const { return st_.props.handPointer; }
    void SetHandPointer(bool value);
    bool CheckBoxBehaviour() const { return st_.props.checkBoxBehaviour; }
    void SetCheckBoxBehaviour(bool value);
    bool Value() const { return st_.props.value; }
    void SetValue(bool value);

    // The font properties act on the shared font object, so Save keeps them.
    bool FontBold() const;
    void SetFontBold(bool value);
    bool FontItalic() const;
    void SetFontItalic(bool value);
    bool FontUnderline() const;
    void SetFontUnderline(bool value);
    // Rounded to the nearest integer, halves to even (8.25 and 8.5 read 8).
    int16_t FontSize() const;
    void SetFontSize(int16_t value);
    QString FontName() const;
    void SetFontName(const QString& value);

    // An opaque id of this instance (never a native window).
    int32_t hWnd() const { return hwnd_; }
    static QString Version() { return QStringLiteral("2.0.6"); }

    // --- Methods --------------------------------------------------------------
    // Holds every repaint until Refresh or the next show.
    void DisableRefresh();
    void Refresh();

    // The working state, read-only (tests, interaction).
    const ButtonState& CurrentState() const { return st_; }
    // The captured parent pixels of a Transparent button; null until the
    // button was first shown as one.
    const Surface* Backdrop() const { return backdrop_.get(); }

signals:
    // The events, in their order. Arguments are references: connect directly,
    // and the button goes on with what the handler left in them.
    void Click();
    void MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void MouseMove(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void KeyPress(int16_t& KeyAscii);
    void KeyDown(int16_t& KeyCode, int16_t& Shift);
    void KeyUp(int16_t& KeyCode, int16_t& Shift);
    void MouseOver();
    void MouseOut();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Tests reach the working state through a probe of their own.
    friend struct StyleButtonProbe;

    bool DisplayAsDefault() const;
    void SetColors();

    // The one painting routine: up or down (an enabled button asked for a
    // state outside the two gets its face filled only); force repaints even
    // when state and caption equal what was last painted.
    void Redraw(LookState state, bool force);
    void PaintLook(LookBranch branch);
    void CalcTextRects();
    void CalcPicSize();
    void SetAccessKey();
    void Notify(const char* key);
    void RecolorAndNotify(const char* key);
    // The tail of every font writer.
    void RelayoutAndRepaint();
    bool DesignMode() const;

    void UseFont(const FontRef& object);
    void ApplyPointer();

    void HandleResize();
    void Show();
    // False when the button was deleted while the capture yielded.
    [[nodiscard]] bool CaptureBackdrop();
    void OnAmbientChanged(const QString& name);

    // Input (style_button_input.cpp, style_button_hover.cpp).
    friend class StyleButtonAccessible;
    void InitInput();
    void ConnectAccessKey();
    bool Contains(QPoint pos) const;
    void RaisePress(int16_t button, int16_t shift, float x, float y);
    void MouseClick();
    void AccessKeyClick();
    void RaiseClick(bool force);
    void KeyDownAction(int16_t keyCode, int16_t shift);
    void MoveFocus(bool forward);
    bool IsMouseOver() const;
    void TrackHover(int16_t button);
    void EndHover();

    std::unique_ptr<ButtonRenderer> renderer_;
    QPointer<ControlSite> site_;
    QMetaObject::Connection ambientConnection_;
    QMetaObject::Connection fontConnection_;
    ButtonState st_;
    std::unique_ptr<Surface> backdrop_;  // made at the first show as Transparent
    ComposedPictures composedPictures_;
    bool capturingBackdrop_ = false;
    int32_t hwnd_;

    QMetaObject::Connection accessKeyConnection_;
    std::unique_ptr<PointerProbe> probe_;
    Qt::MouseButton clickButton_ = Qt::NoButton;  // pressed inside: its release may click
    bool afterDoubleClick_ = false;  // that press was a double click
    bool awaitingMouseOut_ = false;  // from MouseOver until MouseOut
};

}  // namespace quorvane
