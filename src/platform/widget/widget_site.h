#pragma once
// The site of a control that is a QWidget on a host window. The extender
// values are the widget's own geometry and state; access keys are QShortcuts
// (Alt+key) on the window the control is in when the keys are set; they fire
// only while the control is visible and enabled. The simulated Tab is a Tab
// key event sent to the control, which QWidget turns into focusNextPrevChild.

#include "platform/widget/control_site.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class QShortcut;

namespace quorvane {

class WidgetSite : public ControlSite {
    Q_OBJECT
public:
    // The site becomes a child of `control` and lives as long as it.
    // `ambientFont` null: the host window's font at construction.
    WidgetSite(QWidget* control, const QString& displayName, FontRef ambientFont = nullptr);
    ~WidgetSite() override;
    // For a control that needs its site when it is made (the group frame):
    // the site is made with no control and attached once the control exists.
    // It then becomes the control's child.
    void Attach(QWidget* control);

    QString DisplayName() const override { return displayName; }
    FontRef AmbientFont() const override { return ambientFont; }
    bool UserMode() const override { return userMode; }
    bool DisplayAsDefault() const override { return displayAsDefault; }

    void PropertyChanged(const QString& key) override;

    int Left() const override;
    int Top() const override;
    int Width() const override;
    int Height() const override;
    bool Visible() const override;
    bool Enabled() const override;
    void SetLeft(int v) override;
    void SetTop(int v) override;
    void SetSize(int width, int height) override;
    void SetVisible(bool v) override;
    void SetEnabled(bool v) override;

    void SetAccessKeys(const QString& keys) override;
    QString AccessKeys() const override { return accessKeys; }
    void SimulateTab(bool forward) override;

    // Host side: each emits AmbientChanged with its name when the value changes.
    void SetDisplayName(const QString& v);
    void SetAmbientFont(FontRef v);
    void SetUserMode(bool v);
    void SetDisplayAsDefault(bool v);

    // A key was marked since the host last saved; the host clears after saving.
    bool IsDirty() const { return dirty; }
    void ClearDirty() { dirty = false; }

private:
    void DropShortcuts();

    QPointer<QWidget> control;
    QString displayName;
    FontRef ambientFont;
    bool userMode = true;
    bool displayAsDefault = false;
    bool dirty = false;
    QString accessKeys;
    std::vector<QPointer<QShortcut>> shortcuts;
};

}  // namespace quorvane
