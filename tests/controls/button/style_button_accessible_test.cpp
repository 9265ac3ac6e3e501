/*
 * Checks what the button reports through Qt's accessibility interface: its role, a name built from
 * the caption, the press and toggle actions with their Alt key binding, and states that follow
 * pressing, focus, enabling and check-box behaviour. Each test builds a fresh Rig. The Rig shows
 * one button that has a site, fetches the button's accessible interface once, and reuses that
 * interface after each change to the button.
 */
#include "controls/button/style_button.h"
#include "tests/support/recording_site.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// Members are destroyed in reverse order, so the window and the button it owns go before the site
// the button was given.
struct Rig {
    Rig()
    {
        button = new StyleButton(&window);
        button->SetSite(&site);
        button->InitNew();
        // A single & marks the access key and is dropped from the name, and a doubled && stands
        // for one literal ampersand, giving "Ping This & That".
        button->SetCaption(QStringLiteral("Ping &This && That"));
        button->setGeometry(10, 10, 120, 30);
        window.show();
        // Records whether the window reached the screen; tests that send key or focus events
        // assert this first.
        exposed = QTest::qWaitForWindowExposed(&window);
        iface = QAccessible::queryAccessibleInterface(button);
    }
    QAccessible::State State() const { return iface->state(); }

    RecordingSite site;
    QWidget window;
    StyleButton* button = nullptr;
    QAccessibleInterface* iface = nullptr;
    bool exposed = false;
};

}  // namespace

TEST(StyleButtonAccessible, PushButtonNamedByTheCaptionAsShown)
{
    Rig r;
    ASSERT_NE(r.iface, nullptr);
    EXPECT_EQ(r.iface->role(), QAccessible::PushButton);
    EXPECT_EQ(r.iface->text(QAccessible::Name), QStringLiteral("Ping This & That"));
    // The name and the Alt binding both follow a new caption at once: "&OK" gives the name "OK"
    // and the binding Alt+O.
    r.button->SetCaption(QStringLiteral("&OK"));
    EXPECT_EQ(r.iface->text(QAccessible::Name), QStringLiteral("OK"));
    ASSERT_NE(r.iface->actionInterface(), nullptr);
    EXPECT_TRUE(r.iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    EXPECT_EQ(r.iface->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList{QStringLiteral("Alt+O")});
}

TEST(StyleButtonAccessible, StatesFollowTheButton)
{
    Rig r;
    ASSERT_TRUE(r.exposed);
    EXPECT_FALSE(r.State().pressed);
    EXPECT_FALSE(r.State().checkable);
    EXPECT_FALSE(r.State().disabled);

    QTest::keyPress(r.button, Qt::Key_Space);
    EXPECT_TRUE(r.State().pressed);
    QTest::keyRelease(r.button, Qt::Key_Space);
    EXPECT_FALSE(r.State().pressed);

    r.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&r.window));
    r.button->setFocus();
    EXPECT_TRUE(r.State().focused);

    r.button->SetEnabled(false);
    EXPECT_TRUE(r.State().disabled);
}

TEST(StyleButtonAccessible, CheckBoxWhileItBehavesAsOne)
{
    Rig r;
    r.button->SetCheckBoxBehaviour(true);
    EXPECT_EQ(r.iface->role(), QAccessible::CheckBox);
    EXPECT_TRUE(r.State().checkable);
    EXPECT_FALSE(r.State().checked);
    r.button->SetValue(true);
    EXPECT_TRUE(r.State().checked);
}

TEST(StyleButtonAccessible, PressActionClicksUnlessDisabled)
{
    Rig r;
    QSignalSpy clicks(r.button, &StyleButton::Click);
    int downs = 0;
    // MouseDown is counted apart from Click to show that the accessible press clicks without
    // raising mouse events.
    QObject::connect(r.button, &StyleButton::MouseDown, [&downs](int16_t&, int16_t&, float&, float&) { ++downs; });
    auto* actions = r.iface->actionInterface();
    ASSERT_NE(actions, nullptr);

    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(downs, 0);

    r.button->SetCheckBoxBehaviour(true);
    // In check-box mode the toggle action clicks as well, and Value turns true.
    actions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_TRUE(r.button->Value());

    r.button->SetEnabled(false);
    // Once disabled, the button ignores the accessible toggle and the click count stays at 2.
    actions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(clicks.count(), 2);
}
