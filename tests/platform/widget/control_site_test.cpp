/*
 * Tests the host-side control site in two forms: a recording site that logs what a control tells
 * it, and a widget-backed site whose geometry, flags, access keys and tab moves come from a real
 * Qt widget. A small control talks to the site in both directions. It reports changed property
 * keys through PropertyChanged and listens to AmbientChanged. The widget fixture puts the control
 * between two line edits, so that Alt shortcuts and tab moves can be exercised once the window is
 * shown and active. The site's lifetime follows the control widget it is given.
 */
#include "platform/widget/widget_site.h"
#include "tests/support/recording_site.h"

#include <QLineEdit>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// Just enough of a control to show the two directions of the site: it marks
// its keys when written and repaints on an ambient change.
class TinyControl : public QObject {
public:
    // DisplayName is read once here, so a later rename through the site is not reflected in
    // caption. The ambient connection is made at construction, so any ambient setter called after
    // it is seen.
    explicit TinyControl(ControlSite* host) : site(host)
    {
        connect(host, &ControlSite::AmbientChanged, this, [this](const QString& name) { ambient << name; });
        caption = host->DisplayName();
    }
    // Stores the caption before reporting the key, so a listener reacting to the notice already
    // sees the new caption.
    void SetCaption(const QString& v)
    {
        caption = v;
        site->PropertyChanged(QStringLiteral("TX"));
    }
    // Reports the key without storing the flag; the tests look only at notices, not at this state.
    void SetEnabled(bool) { site->PropertyChanged(QStringLiteral("ENAB")); }
    void SetPicturePosition(int)
    {
        site->PropertyChanged(QStringLiteral("PICPOS"));  // marks before it lays out
    }

    // Not owned: the site is declared before the control in the test, so it outlives it.
    ControlSite* site;
    QString caption;
    // Ambient property names in the order AmbientChanged delivered them.
    QStringList ambient;
};

TEST(RecordingSite, SeesChangedKeysAndAmbientNoticesInOrder)
{
    // The name given at construction becomes DisplayName, which the control copies into its
    // caption.
    RecordingSite site(QStringLiteral("styleButton1"));
    // The spy is attached before the control exists, so every PropertyChanged call is counted:
    // four setter calls give four notices.
    QSignalSpy notices(&site, &ControlSite::PropertyChangedNotice);
    TinyControl control(&site);
    EXPECT_EQ(control.caption, QStringLiteral("styleButton1"));

    control.SetCaption(QStringLiteral("&Ping"));
    control.SetPicturePosition(2);
    control.SetEnabled(false);
    control.SetCaption(QStringLiteral("&Trace"));
    // Repeated keys are kept rather than merged: TX appears twice, in call order.
    const QStringList expected = {QStringLiteral("TX"), QStringLiteral("PICPOS"), QStringLiteral("ENAB"),
                                  QStringLiteral("TX")};
    EXPECT_EQ(site.changedKeys, expected);
    ASSERT_EQ(notices.count(), 4);
    // Index 1 is the second call, SetPicturePosition, so its first signal argument is PICPOS.
    EXPECT_EQ(notices.at(1).at(0).toString(), QStringLiteral("PICPOS"));

    // Each ambient setter emits one AmbientChanged carrying its key, in call order, and the
    // control records them as they arrive.
    site.SetUserMode(false);
    site.SetDisplayAsDefault(true);
    site.SetAmbientFont(FontObject::Make(QStringLiteral("Verdana"), 10));
    EXPECT_EQ(control.ambient, (QStringList{kAmbientUserMode, kAmbientDisplayAsDefault, kAmbientFont}));
    EXPECT_FALSE(site.UserMode());
    EXPECT_TRUE(site.DisplayAsDefault());
    // The single DisplayAsDefault read above counts as one; the setter itself adds no read.
    EXPECT_EQ(site.displayAsDefaultReads, 1);
    EXPECT_EQ(site.AmbientFont()->Name(), QStringLiteral("Verdana"));
}

TEST(RecordingSite, AccessKeysAndTabs)
{
    RecordingSite site;
    QSignalSpy pressed(&site, &ControlSite::AccessKeyPressed);
    // Keys match without regard to case: "P" accepts both 'p' and 'P', but the signal carries the
    // character exactly as pressed.
    site.SetAccessKeys(QStringLiteral("P"));
    EXPECT_TRUE(site.PressAccessKey(QLatin1Char('p')));
    EXPECT_TRUE(site.PressAccessKey(QLatin1Char('P')));
    EXPECT_FALSE(site.PressAccessKey(QLatin1Char('t')));
    // An empty key string stops all matching, so 'p' now fails. Only the two earlier hits emitted
    // AccessKeyPressed.
    site.SetAccessKeys(QString());
    EXPECT_FALSE(site.PressAccessKey(QLatin1Char('p')));
    ASSERT_EQ(pressed.count(), 2);
    EXPECT_EQ(pressed.at(0).at(0).value<QChar>(), QLatin1Char('p'));
    // accessKeyLog records every SetAccessKeys argument, including the empty string that cleared
    // the keys.
    EXPECT_EQ(site.accessKeyLog, (QStringList{QStringLiteral("P"), QString()}));

    // A false argument is a backward move, logged as Shift+Tab; true is logged as Tab.
    site.SimulateTab(false);
    site.SimulateTab(true);
    EXPECT_EQ(site.tabs, (QStringList{QStringLiteral("Shift+Tab"), QStringLiteral("Tab")}));
}

class WidgetSiteTest : public ::testing::Test {
protected:
    // Widgets are created in the order before, control, after, which sets the default tab chain
    // that SimulatedTabMovesThroughTheTabOrder relies on. The site is built last, after the
    // control's geometry is set.
    void SetUp() override
    {
        window.resize(300, 200);
        before = new QLineEdit(&window);
        control = new QWidget(&window);
        control->setFocusPolicy(Qt::StrongFocus);
        control->setGeometry(10, 20, 90, 30);
        after = new QLineEdit(&window);
        after->move(0, 100);
        // The site is parented to the control, so the fixture never deletes it: destroying window
        // destroys control, and the site with it.
        site = new WidgetSite(control, QStringLiteral("cmdExecute"),
                              FontObject::Make(QStringLiteral("MS Sans Serif"), 8.25));
    }

    // Key clicks and focus changes need an active window. A failed ASSERT returns only from this
    // helper, so the caller then fails on its later checks.
    void Show()
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget window;
    QLineEdit* before = nullptr;
    QWidget* control = nullptr;
    QLineEdit* after = nullptr;
    WidgetSite* site = nullptr;  // a child of control
};

TEST_F(WidgetSiteTest, HostsViewIsTheWidgetsGeometryAndFlags)
{
    EXPECT_EQ(site->DisplayName(), QStringLiteral("cmdExecute"));
    EXPECT_EQ(site->Left(), 10);
    EXPECT_EQ(site->Top(), 20);
    EXPECT_EQ(site->Width(), 90);
    EXPECT_EQ(site->Height(), 30);
    // Not shown yet, but the host has not hidden it.
    EXPECT_TRUE(site->Visible());
    EXPECT_TRUE(site->Enabled());

    // Setters write straight through to the widget: left 5, top 6 and size 70 x 25 become QRect(5,
    // 6, 70, 25).
    site->SetLeft(5);
    site->SetTop(6);
    site->SetSize(70, 25);
    EXPECT_EQ(control->geometry(), QRect(5, 6, 70, 25));
    site->SetVisible(false);
    site->SetEnabled(false);
    // Visible and Enabled report the widget's own hidden and enabled flags, not its effective
    // on-screen state.
    EXPECT_TRUE(control->isHidden());
    EXPECT_FALSE(control->isEnabled());
    EXPECT_FALSE(site->Visible());
    EXPECT_FALSE(site->Enabled());

    // A disabled window does not disable the host's own flag for the control.
    site->SetEnabled(true);
    window.setEnabled(false);
    EXPECT_TRUE(site->Enabled());
}

TEST_F(WidgetSiteTest, AmbientChangesAndPropertyNotices)
{
    QSignalSpy ambient(site, &ControlSite::AmbientChanged);
    QSignalSpy notices(site, &ControlSite::PropertyChangedNotice);
    site->SetUserMode(true);  // unchanged: no notice
    site->SetUserMode(false);
    site->SetDisplayAsDefault(true);
    // A rename through the site counts as an ambient change, giving the third notice,
    // kAmbientDisplayName.
    site->SetDisplayName(QStringLiteral("cmdRun"));
    ASSERT_EQ(ambient.count(), 3);
    EXPECT_EQ(ambient.at(0).at(0).toString(), kAmbientUserMode);
    EXPECT_EQ(ambient.at(2).at(0).toString(), kAmbientDisplayName);

    // Dirty is raised by PropertyChanged and lowered only by ClearDirty; the ambient changes above
    // left it clear.
    EXPECT_FALSE(site->IsDirty());
    site->PropertyChanged(QStringLiteral("BCOL"));
    EXPECT_TRUE(site->IsDirty());
    ASSERT_EQ(notices.count(), 1);
    EXPECT_EQ(notices.at(0).at(0).toString(), QStringLiteral("BCOL"));
    site->ClearDirty();
    EXPECT_FALSE(site->IsDirty());
}

TEST_F(WidgetSiteTest, AltLetterOnTheWindowReachesTheControl)
{
    Show();
    QSignalSpy pressed(site, &ControlSite::AccessKeyPressed);
    site->SetAccessKeys(QStringLiteral("P"));
    // Focus is put on another widget, so the shortcut must work across the window and not only
    // when the control has focus.
    after->setFocus();

    QTest::keyClick(&window, Qt::Key_P, Qt::AltModifier);
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).value<QChar>(), QLatin1Char('p'));

    // Neither plain P nor Alt+T matches the key set, so the count stays at 1.
    QTest::keyClick(&window, Qt::Key_P);  // without Alt it is typing
    QTest::keyClick(&window, Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(pressed.count(), 1);

    // While the control is disabled, its access key is not reported.
    control->setEnabled(false);
    QTest::keyClick(&window, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(pressed.count(), 1);
    control->setEnabled(true);

    // Replacing the key set drops P, and a lowercase "t" still matches the Alt+T press.
    site->SetAccessKeys(QStringLiteral("t"));
    QTest::keyClick(&window, Qt::Key_P, Qt::AltModifier);
    QTest::keyClick(&window, Qt::Key_T, Qt::AltModifier);
    ASSERT_EQ(pressed.count(), 2);
    EXPECT_EQ(pressed.at(1).at(0).value<QChar>(), QLatin1Char('t'));
}

TEST_F(WidgetSiteTest, SimulatedTabMovesThroughTheTabOrder)
{
    Show();
    // Focus starts on the control, so SimulateTab moves away from it: forward lands on the edit
    // created after it, backward on the edit created before it.
    control->setFocus();
    ASSERT_TRUE(control->hasFocus());
    site->SimulateTab(true);
    EXPECT_TRUE(after->hasFocus());

    control->setFocus();
    site->SimulateTab(false);
    EXPECT_TRUE(before->hasFocus());
}

TEST(WidgetSite, DiesWithItsControl)
{
    auto* window = new QWidget;
    auto* control = new QWidget(window);
    // QPointer tracks the site so that its deletion along with the control can be observed.
    QPointer<WidgetSite> site = new WidgetSite(control, QStringLiteral("GroupBox2"));
    site->SetAccessKeys(QStringLiteral("ab"));
    // There is one QShortcut per access key character somewhere under the window: two for "ab".
    // Resetting to "c" replaces them instead of adding to them.
    EXPECT_EQ(window->findChildren<QShortcut*>().size(), 2);
    site->SetAccessKeys(QStringLiteral("c"));
    EXPECT_EQ(window->findChildren<QShortcut*>().size(), 1);
    // Deleting the control takes the site and all of its shortcuts with it.
    delete control;
    EXPECT_TRUE(site.isNull());
    EXPECT_EQ(window->findChildren<QShortcut*>().size(), 0);
    delete window;
}

}  // namespace
