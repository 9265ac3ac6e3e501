// Where the keys and clicks go: at start, after clicks on things that cannot
// take the focus, Enter in each box, and the GPS and locator buttons clicked.
// Keys and clicks are sent as the keyboard and the mouse send them.
#include "app/map/map_picture.h"
#include "app/window/form1.h"
#include "app/window/form_widgets.h"
#include "controls/button/style_button.h"
#include "controls/group_frame/group_box.h"
#include "tests/support/scopes.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

void ShowActive(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Typed on the keyboard: to the focused widget, whichever it is.
void Type(const char* text)
{
    QTest::keyClicks(nullptr, QString::fromLatin1(text));
}

// A left click at a pixel of the window, delivered to whatever lies there.
void ClickAt(QWidget& window, QPoint at)
{
    QWidget* target = window.childAt(at);
    QWidget* receiver = target ? target : &window;
    QTest::mouseClick(receiver, Qt::LeftButton, Qt::NoModifier, receiver->mapFrom(&window, at));
}

TEST(Focus, KeysTypedBeforeTheFirstClickGoToTheFirstBoxOfThePageInFront)
{
    Form1 form;
    ASSERT_NO_FATAL_FAILURE(ShowActive(form));
    Type("45N");
    EXPECT_EQ(form.Controls().Text1->text(), QStringLiteral("45N"));
    EXPECT_EQ(QApplication::focusWidget(), form.Controls().Text1);
}

// What the person clicks does not take the focus; the next keys still go to
// the box they were typing into.
TEST(Focus, AClickOnWhatCannotTakeTheFocusLeavesItInTheBox)
{
    Form1 form;
    const Form1Controls& c = form.Controls();
    ASSERT_NO_FATAL_FAILURE(ShowActive(form));
    const auto inWindow = [&](QWidget* w, int x, int y) { return w->mapTo(&form, QPoint(x, y)); };
    // clang-format off
    const struct {
        const char* name;
        QWidget* hotArea;  // shows the page first
        QLineEdit* box;
        QPoint at;  // in the window
    } cases[] = {
        {"the box's label", c.Label4, c.txtCommand, inWindow(c.Label1Ping, 5, 5)},
        {"the hot area of the page in front", c.Label4, c.txtCommand, inWindow(c.Label4, 5, 5)},
        {"the band beside the hot areas", c.Label4, c.txtCommand, QPoint(100, 40)},
        {"the page's frame", c.Label5, c.Text6, inWindow(c.GroupBox3, 2, 2)},
        {"the separator line", c.Label5, c.Text6, inWindow(c.Line1, 5, 0)},
        {"the window's edge below the pages", c.Label10, c.Text2, QPoint(400, 570)},
        {"a label of the GPS page", c.Label10, c.Text2, inWindow(c.Label7, 5, 5)},
        {"the locator's result label", c.Label3, c.Text3, inWindow(c.Label16, 5, 5)},
    };
    // clang-format on
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        QTest::mouseClick(t.hotArea, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseClick(t.box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        t.box->clear();
        Type("12");
        ClickAt(form, t.at);
        Type("34");
        EXPECT_EQ(t.box->text(), QStringLiteral("1234"));
        EXPECT_EQ(QApplication::focusWidget(), t.box);
    }
}

// Enter straight after typing in each address or coordinate box clicks that
// page's button once, as its access key would: no mouse events.
TEST(Keyboard, EnterInEachBoxClicksItsPagesButton)
{
    // The tool runs find an interpreter that does nothing: no ping leaves the machine.
    test::EnvScope comspec("ComSpec", "/bin/true");
    Form1 form;
    const Form1Controls& c = form.Controls();
    ASSERT_NO_FATAL_FAILURE(ShowActive(form));
    // clang-format off
    const struct {
        const char* name;
        QWidget* hotArea;
        QLineEdit* box;
        StyleButton* button;
    } cases[] = {
        {"latitude", c.Label10, c.Text1, c.styleButton1},
        {"longitude", c.Label10, c.Text2, c.styleButton1},
        {"address to locate", c.Label3, c.Text3, c.styleButton4},
        {"address to trace", c.Label5, c.Text6, c.styleButton3},
        {"address to ping", c.Label4, c.txtCommand, c.cmdExecute},
    };
    // clang-format on
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        QTest::mouseClick(t.hotArea, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        int clicks = 0;
        int mouseEvents = 0;
        const QMetaObject::Connection counted[] = {
            QObject::connect(t.button, &StyleButton::Click, [&] { ++clicks; }),
            QObject::connect(t.button, &StyleButton::MouseDown,
                             [&](int16_t&, int16_t&, float&, float&) { ++mouseEvents; }),
            QObject::connect(t.button, &StyleButton::MouseUp,
                             [&](int16_t&, int16_t&, float&, float&) { ++mouseEvents; }),
        };
        QTest::mouseClick(t.box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::keyClicks(t.box, QStringLiteral("x"));
        QTest::keyClick(t.box, Qt::Key_Return);
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(mouseEvents, 0);
        for (const auto& connection : counted)
            QObject::disconnect(connection);
    }
}

// The coordinates typed, the GPS button clicked: the crosshair moves there.
// An address typed, the locator's button clicked: an answer or a message.
TEST(Clicks, GpsAndLocatorButtonsAnswer)
{
    Form1 form;
    const Form1Controls& c = form.Controls();
    ASSERT_NO_FATAL_FAILURE(ShowActive(form));
    QTest::keyClicks(c.Text1, QStringLiteral("45S"));
    QTest::keyClicks(c.Text2, QStringLiteral("90E"));
    QTest::mouseClick(c.styleButton1, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(c.Picture1->Line4X(), 540);
    EXPECT_EQ(c.Picture1->Line3Y(), 270);

    QTest::mouseClick(c.Label3, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::keyClicks(c.Text3, QStringLiteral("127.0.0.1"));
    ASSERT_TRUE(c.Text4->text().isEmpty() && c.locatorMessage->text().isEmpty());
    QTest::mouseClick(c.styleButton4, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_FALSE(c.Text4->text().isEmpty() && c.locatorMessage->text().isEmpty());
}

}  // namespace
}  // namespace quorvane
