#pragma once
// A site with no window behind it: ambient values are plain fields, and every
// call a control makes is recorded in order, for tests of controls.

#include "platform/widget/control_site.h"

#include <QStringList>

namespace quorvane {

class RecordingSite : public ControlSite {
    Q_OBJECT
public:
    explicit RecordingSite(const QString& displayName = QStringLiteral("Control1"),
                           QObject* parent = nullptr);

    QString DisplayName() const override { return displayName; }
    FontRef AmbientFont() const override { return ambientFont; }
    bool UserMode() const override { return userMode; }
    bool DisplayAsDefault() const override
    {
        ++displayAsDefaultReads;
        return displayAsDefault;
    }

    void PropertyChanged(const QString& key) override;

    int Left() const override { return left; }
    int Top() const override { return top; }
    int Width() const override { return width; }
    int Height() const override { return height; }
    bool Visible() const override { return visible; }
    bool Enabled() const override { return enabled; }
    void SetLeft(int v) override { left = v; }
    void SetTop(int v) override { top = v; }
    void SetSize(int w, int h) override { width = w; height = h; }
    void SetVisible(bool v) override { visible = v; }
    void SetEnabled(bool v) override { enabled = v; }

    void SetAccessKeys(const QString& keys) override;
    QString AccessKeys() const override { return accessKeys; }
    void SimulateTab(bool forward) override;

    // Host side: each emits AmbientChanged with its name (even when equal,
    // so tests can send the notice at will).
    void SetDisplayName(const QString& v);
    void SetAmbientFont(FontRef v);
    void SetUserMode(bool v);
    void SetDisplayAsDefault(bool v);
    // As if the user pressed Alt+key: emits AccessKeyPressed when `key` is
    // one of the access keys; returns whether it was.
    bool PressAccessKey(QChar key);

    // What the control did, in order.
    QStringList changedKeys;    // PropertyChanged keys
    QStringList accessKeyLog;   // every SetAccessKeys argument
    QStringList tabs;           // "Tab" / "Shift+Tab"
    // How often DisplayAsDefault was read (a repaint reads it).
    mutable int displayAsDefaultReads = 0;

private:
    QString displayName;
    FontRef ambientFont;
    bool userMode = true;
    bool displayAsDefault = false;
    int left = 0, top = 0, width = 0, height = 0;
    bool visible = true, enabled = true;
    QString accessKeys;
};

}  // namespace quorvane
