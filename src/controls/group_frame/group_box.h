#pragma once
// GroupBox: a labelled frame around a group of controls. Its border and
// caption follow the running style (themed), or are drawn as an etched edge or
// a flat black-and-white double line (classic). Every writer stores, tells the
// host which persisted key changed and repaints (or not) in a fixed order.
//
// Events carry their arguments by reference: connect directly, and a handler
// that changes an argument (a drop effect, say) changes what the frame does.

#include "controls/group_frame/data_object.h"
#include "platform/bag/font_object.h"
#include "platform/colors.h"
#include "platform/widget/control_widget.h"

#include <QPointer>
#include <QString>

#include <cstdint>

namespace quorvane {

class ControlSite;
class PropertyBag;

class GroupBox : public ControlWidget {
    Q_OBJECT
public:
    // The site is the host's side of this instance and must outlive the
    // frame's use of it. The frame starts with the new-instance values but
    // neither marks nor repaints until InitNew or ReadProperties.
    explicit GroupBox(ControlSite* site, QWidget* parent = nullptr);
    ~GroupBox() override;

    // A new instance, placed by the host without stored settings.
    void InitNew();
    // Settings from the host's saved data, in their fixed order. A value of the
    // wrong type or range throws PersistError naming the key, and the frame
    // keeps what it had. Does not repaint.
    void ReadProperties(const PropertyBag& bag);
    // Values equal to their defaults are left out.
    void WriteProperties(PropertyBag& bag) const;

    ColorValue BackColor() const;
    void SetBackColor(ColorValue value);
    ColorValue ForeColor() const;
    void SetForeColor(ColorValue value);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
    FontRef Font() const { return font_; }
    // Shares the object; a null font throws std::invalid_argument.
    void SetFont(FontRef value);
    int32_t BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int32_t value);
    void Refresh();
    int16_t OLEDropMode() const { return dropMode_; }
    void SetOLEDropMode(int16_t value);
    // Starts a drag from the frame: OLEStartDrag, the drag, OLECompleteDrag.
    void OLEDrag();
    int32_t BackStyle() const { return ControlWidget::BackStyle(); }
    // 0 is not supported: a message says so and nothing changes. Other
    // values outside 16 bits throw OverflowError.
    void SetBackStyle(int32_t value);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& value);
    int32_t Appearance() const { return appearance_; }
    // Throws OverflowError outside 16 bits.
    void SetAppearance(int32_t value);

    // The unsupported background style message, for hosts and tests.
    static QString BackStyleMessageTitle();
    static QString BackStyleMessageText();

signals:
    void Click();
    void DblClick();
    void MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void MouseMove(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void OLECompleteDrag(int32_t& Effect);
    void OLEDragDrop(quorvane::DataObject& Data, int32_t& Effect, int16_t& Button, int16_t& Shift, float& X, float& Y);
    void OLEDragOver(quorvane::DataObject& Data, int32_t& Effect, int16_t& Button, int16_t& Shift, float& X, float& Y,
                     int16_t& State);
    void OLEGiveFeedback(int32_t& Effect, bool& DefaultCursors);
    void OLESetData(quorvane::DataObject& Data, int16_t& DataFormat);
    void OLEStartDrag(quorvane::DataObject& Data, int32_t& AllowedEffects);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void DrawGroupBox();
    void Mark(const QString& key);
    bool HostRunning() const;
    void ApplyFont(FontRef value);
    void ApplyEnabledToSurface();
    void PublishColors();
    void RaiseMouse(QMouseEvent* event, int which);
    void RaiseDragOver(QDropEvent* event, int16_t state);

    QPointer<ControlSite> site_;
    QString caption_;
    int32_t borderStyle_ = 1;
    int16_t appearance_ = 1;
    bool enabled_ = true;
    int16_t dropMode_ = 0;
    FontRef font_;
    QMetaObject::Connection fontChanged_;

    // Input state between events.
    bool pressedInside_ = false;
    bool afterDoubleClick_ = false;
    QPointer<const QMimeData> dragData_;
    QPointF dragPos_;
    Qt::MouseButtons dragButtons_;
    Qt::KeyboardModifiers dragModifiers_;
};

}  // namespace quorvane
