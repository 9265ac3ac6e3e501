#pragma once
// What a control sees of its host, one site per instance: the ambient values,
// the change notices both ways, the host's own view of the control (its
// extender: position, size, visibility, enabled), access keys and the
// simulated Tab. WidgetSite is the real one over Qt widgets; RecordingSite
// records for tests.

#include "platform/bag/font_object.h"

#include <QObject>
#include <QString>

namespace quorvane {

// Names passed with AmbientChanged.
inline const QString kAmbientDisplayName = QStringLiteral("DisplayName");
inline const QString kAmbientFont = QStringLiteral("Font");
inline const QString kAmbientUserMode = QStringLiteral("UserMode");
inline const QString kAmbientDisplayAsDefault = QStringLiteral("DisplayAsDefault");

class ControlSite : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~ControlSite() override = default;

    // Ambient values.
    virtual QString DisplayName() const = 0;  // the instance name the host gave
    virtual FontRef AmbientFont() const = 0;  // the host's font object (shared)
    virtual bool UserMode() const = 0;  // true running, false designing
    virtual bool DisplayAsDefault() const = 0;

    // The control marks a persisted property as changed, by its key, so the
    // host saves again. Sites emit PropertyChangedNotice(key) afterwards.
    virtual void PropertyChanged(const QString& key) = 0;

    // The host's view of the control, in pixels of the host.
    virtual int Left() const = 0;
    virtual int Top() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual bool Visible() const = 0;
    virtual bool Enabled() const = 0;
    virtual void SetLeft(int v) = 0;
    virtual void SetTop(int v) = 0;
    virtual void SetSize(int width, int height) = 0;
    virtual void SetVisible(bool v) = 0;
    virtual void SetEnabled(bool v) = 0;

    // The control's access keys: each character is a key the host reports
    // through AccessKeyPressed (Alt+key on the host window). Letters are
    // matched without regard to case. Empty clears them.
    virtual void SetAccessKeys(const QString& keys) = 0;
    virtual QString AccessKeys() const = 0;

    // Move the focus to the next (Tab) or previous (Shift+Tab) control of the
    // host's tab order, as the key stroke would.
    virtual void SimulateTab(bool forward) = 0;

signals:
    // Host -> control: one ambient value changed (its name, see above).
    void AmbientChanged(const QString& name);
    // Host -> control: one of the control's access keys was pressed (lower case).
    void AccessKeyPressed(QChar key);
    // Control -> host, after PropertyChanged(key).
    void PropertyChangedNotice(const QString& key);
};

}  // namespace quorvane
