#pragma once
// A site with no window behind it: ambient values are plain fields, and every
// call a control makes is recorded in order, for tests of controls.

#include "platform/widget/control_site.h"

#include <QStringList>

namespace quorvane {

class RecordingSite : public ControlSite {
    Q_OBJECT
public:
    explicit RecordingSite(const QString& displayName = QStringLiteral("Control1"), QObject* parent = nullptr);

    QString DisplayName() const override { return displayName_; }
    FontRef AmbientFont() const override { return ambientFont_; }
    bool UserMode() const override { return userMode_; }
    bool DisplayAsDefault() const override
    {
        ++displayAsDefaultReads;
        return displayAsDefault_;
    }

    void PropertyChanged(const QString& key) override;

    int Left() const override { return left_; }
    int Top() const override { return top_; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool Visible() const override { return visible_; }
    bool Enabled() const override { return enabled_; }
    void SetLeft(int v) override { left_ = v; }
    void SetTop(int v) override { top_ = v; }
    void SetSize(int w, int h) override
    {
        width_ = w;
        height_ = h;
    }
    void SetVisible(bool v) override { visible_ = v; }
    void SetEnabled(bool v) override { enabled_ = v; }

    void SetAccessKeys(const QString& keys) override;
    QString AccessKeys() const override { return accessKeys_; }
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
    QStringList changedKeys;  // PropertyChanged keys
    QStringList accessKeyLog;  // every SetAccessKeys argument
    QStringList tabs;  // "Tab" / "Shift+Tab"
    // How often DisplayAsDefault was read (a repaint reads it).
    mutable int displayAsDefaultReads = 0;

private:
    QString displayName_;
    FontRef ambientFont_;
    bool userMode_ = true;
    bool displayAsDefault_ = false;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true, enabled_ = true;
    QString accessKeys_;
};

}  // namespace quorvane
