// Page switching through the hot areas and links, the emptied output boxes,
// the focus after a switch, and the button-enabling rule.
#include "app/map/map_picture.h"
#include "app/output_box/output_box.h"
#include "app/resources/pictures.h"
#include "app/window/form1.h"
#include "controls/button/style_button.h"
#include "controls/group_frame/group_box.h"
#include "tests/app/window/person_input.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using test::ClickAt;
using test::ShowActive;

// Walks every page and returns the one not hidden, or nullptr if all are hidden; a second visible
// page records a failure, and the later one is returned.
GroupBox* VisiblePage(const Form1Controls& c)
{
    GroupBox* shown = nullptr;
    for (GroupBox* page : c.Pages()) {
        if (!page->isHidden()) {
            EXPECT_EQ(shown, nullptr) << "two pages visible";
            shown = page;
        }
    }
    return shown;
}

// Each span of the band is checked at its first and last pixel in x. y=16 and y=72 are its top and
// bottom rows, so the points at y=15 and y=73 below lie just outside.
TEST(Navigation, HotAreaEdgesShowTheirPages)
{
    Form1 form;
    const Form1Controls& c = form.Controls();
    // clang-format off
    const struct {
        int x;
        GroupBox* page;
    } cases[] = {
        {368, c.GroupBox4},
        {488, c.GroupBox4},
        {496, c.GroupBox6},
        {599, c.GroupBox6},
        {600, c.GroupBox3},
        {688, c.GroupBox3},
        {696, c.GroupBox2},
        {776, c.GroupBox2},
    };
    // clang-format on
    for (const auto& t : cases) {
        // Both rows are tried for every x, so each span is checked at all four corners.
        for (int y : {16, 72}) {
            // The page is reset before each click so that the click has to change it: GroupBox4 is
            // the GPS page, so its cases start from Ping instead.
            form.ShowPage(Page::Gps);
            if (t.page == c.GroupBox4)
                form.ShowPage(Page::Ping);
            ClickAt(form, {t.x, y});
            EXPECT_EQ(VisiblePage(c), t.page) << t.x << "," << y;
        }
    }
    // Just outside the spans nothing switches.
    form.ShowPage(Page::Ping);
    // These points lie just beyond each span: 367 before the first, 492 and 692 in the gaps, 777
    // after the last, and 15 and 73 above and below. No click is made here: a point counts as
    // outside when no widget is there or the widget lacks the bitmap hand cursor.
    for (QPoint outside :
         {QPoint(367, 40), QPoint(492, 40), QPoint(692, 40), QPoint(777, 40), QPoint(400, 15), QPoint(400, 73)}) {
        QWidget* target = form.childAt(outside);
        EXPECT_TRUE(target == nullptr || target->cursor().shape() != Qt::BitmapCursor)
            << outside.x() << "," << outside.y();
    }
}

TEST(Navigation, LinksAndPointingHand)
{
    Form1 form;
    const Form1Controls& c = form.Controls();
    form.ShowPage(Page::IpConfiguration);
    // Both links are clicked from the IP Configuration page. Label18 leads to the trace page and
    // Label17 to the GPS page.
    QTest::mouseClick(c.Label18, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(VisiblePage(c), c.GroupBox3);
    form.ShowPage(Page::IpConfiguration);
    QTest::mouseClick(c.Label17, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(VisiblePage(c), c.GroupBox4);

    // The casts give the braced list a single element type. All four hot areas and both links must
    // carry the same 32x32 bitmap hand with its hot spot at (7,1).
    for (QWidget* w : {c.Label10, c.Label3, c.Label5, c.Label4, static_cast<QWidget*>(c.Label18),
                       static_cast<QWidget*>(c.Label17)}) {
        EXPECT_EQ(w->cursor().shape(), Qt::BitmapCursor);
        EXPECT_EQ(w->cursor().hotSpot(), QPoint(7, 1));
        EXPECT_EQ(w->cursor().pixmap().size(), QSize(32, 32));
    }
}

TEST(Navigation, EverySwitchEmptiesTheOutputBoxesAndKeepsTheRest)
{
    Form1 form;
    const Form1Controls& c = form.Controls();
    // An address and a plotted crosshair are set up first so the test can check that switching
    // pages leaves them alone.
    c.Text6->setText(QStringLiteral("127.0.0.1"));
    c.Text1->setText(QStringLiteral("45N"));
    c.Text2->setText(QStringLiteral("90W"));
    form.TrackCoordinatesClick();
    // Trace appears twice, so showing the page already in front must still empty the boxes.
    for (Page page : {Page::Trace, Page::Trace, Page::IpConfiguration, Page::Gps}) {
        for (OutputBox* box : c.OutputBoxes())
            box->Append(QStringLiteral("line\r\n"));
        form.ShowPage(page);
        for (OutputBox* box : c.OutputBoxes()) {
            EXPECT_TRUE(box->Text().isEmpty());
            // Both the stored text and what the box shows are checked, since either could be left
            // behind.
            EXPECT_TRUE(box->ScreenText().isEmpty());
        }
    }
    EXPECT_EQ(c.Text6->text(), QStringLiteral("127.0.0.1"));
    // 180 is the x that 90W plots to; see the GPS test below.
    EXPECT_EQ(c.Picture1->Line4X(), 180);
}

TEST(Navigation, ASwitchGivesNoControlTheFocus)
{
    Form1 form;
    const Form1Controls& c = form.Controls();
    ASSERT_NO_FATAL_FAILURE(ShowActive(form));

    // The Ping page (Label4) is brought up so that txtCommand can be clicked and take the focus. A
    // switch by clicking the band must then hand the focus to the window.
    test::Click(c.Label4);
    test::Click(c.txtCommand);
    ASSERT_TRUE(c.txtCommand->hasFocus());
    test::Click(c.Label5);
    ASSERT_TRUE(c.GroupBox3->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), &form);

    // A focused button on the page that goes: no other button lights up.
    test::Click(c.Label3);
    // styleButton4 sits on the IP page. Once that page is hidden, cmdExecute on the incoming Ping
    // page must not take over the focus.
    test::Click(c.styleButton4);
    ASSERT_TRUE(c.styleButton4->hasFocus());
    test::Click(c.Label4);
    ASSERT_TRUE(c.GroupBox2->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), &form);
    EXPECT_FALSE(c.cmdExecute->hasFocus());

    // The focused control stays put when its own page is shown again (by
    // its key: a click on the band still hands the focus to the window).
    test::Click(c.txtCommand);
    ASSERT_TRUE(c.txtCommand->hasFocus());
    // Ping is already in front here, so Ctrl+4 re-shows it and the focus stays in txtCommand.
    QTest::keyClick(c.txtCommand, Qt::Key_4, Qt::ControlModifier);
    ASSERT_TRUE(c.GroupBox2->isVisible());
    EXPECT_TRUE(c.txtCommand->hasFocus());
}

// Ctrl+1 to Ctrl+4 do what a click on the hot area does, wherever the focus is.
TEST(Navigation, CtrlDigitsShowThePages)
{
    Form1 form;
    const Form1Controls& c = form.Controls();
    ASSERT_NO_FATAL_FAILURE(ShowActive(form));
    // clang-format off
    const struct {
        Qt::Key key;
        GroupBox* page;
        // The order of the cases matters: each box lies on the page the previous key brought up,
        // starting from GPS.
        QLineEdit* focusBefore;  // on the page in front before the key
    } cases[] = {
        {Qt::Key_2, c.GroupBox6, c.Text1},
        {Qt::Key_3, c.GroupBox3, c.Text3},
        {Qt::Key_4, c.GroupBox2, c.Text6},
        {Qt::Key_1, c.GroupBox4, c.txtCommand},
    };
    // clang-format on
    form.ShowPage(Page::Gps);
    for (const auto& t : cases) {
        // The focus is set directly, not by clicking, so that the key is the only switch being
        // tested.
        t.focusBefore->setFocus();
        ASSERT_TRUE(t.focusBefore->hasFocus());
        for (OutputBox* box : c.OutputBoxes())
            box->Append(QStringLiteral("line\r\n"));
        QTest::keyClick(t.focusBefore, t.key, Qt::ControlModifier);
        EXPECT_EQ(VisiblePage(c), t.page) << t.key;
        for (OutputBox* box : c.OutputBoxes())
            EXPECT_TRUE(box->Text().isEmpty()) << t.key;
        EXPECT_EQ(QApplication::focusWidget(), &form) << t.key;
        // No box had text beforehand, so any text here would be the digit the shortcut failed to
        // consume.
        EXPECT_TRUE(t.focusBefore->text().isEmpty()) << "the key typed into the box";
    }
}

// A screen reader finds each hot area and link by name and can press it.
TEST(Navigation, HotAreasAndLinksForScreenReaders)
{
    Form1 form;
    const Form1Controls& c = form.Controls();
    // clang-format off
    const struct {
        QWidget* widget;
        QAccessible::Role role;
        const char* name;
        const char* keys;
        GroupBox* page;
    } cases[] = {
        {c.Label10, QAccessible::PageTab, "GPS Tracking System", "Ctrl+1", c.GroupBox4},
        {c.Label3, QAccessible::PageTab, "IP Configuration", "Ctrl+2", c.GroupBox6},
        {c.Label5, QAccessible::PageTab, "Trace Address", "Ctrl+3", c.GroupBox3},
        {c.Label4, QAccessible::PageTab, "Ping Address", "Ctrl+4", c.GroupBox2},
        {c.Label18, QAccessible::Link, "Go To Quorvane Trace An IP Address", "", c.GroupBox3},
        {c.Label17, QAccessible::Link, "Go To Quorvane GPS Tracking System", "", c.GroupBox4},
    };
    // clang-format on
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(t.widget);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->role(), t.role);
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromLatin1(t.name));
        QAccessibleActionInterface* actions = a->actionInterface();
        ASSERT_TRUE(actions);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        const QStringList keys = actions->keyBindingsForAction(QAccessibleActionInterface::pressAction());
        // Joining the bindings turns "no binding" into an empty string, which the links expect.
        EXPECT_EQ(keys.join(QString()), QString::fromLatin1(t.keys));

        // The starting page always differs from the target: GPS for the IP tab, IP Configuration
        // for every other case.
        form.ShowPage(t.page == c.GroupBox6 ? Page::Gps : Page::IpConfiguration);
        // A line is put into Text7 so the test can see the accessible press empty the output, as a
        // click does.
        c.Text7->Append(QStringLiteral("line\r\n"));
        actions->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(VisiblePage(c), t.page);
        EXPECT_TRUE(c.Text7->Text().isEmpty());
    }
}

// The GPS button's Click, and Enter in either coordinate box, plot; Enter
// raises no mouse events on the button.
TEST(GpsPage, ClickAndEnterPlot)
{
    Form1 form;
    const Form1Controls& c = form.Controls();
    int mouseEvents = 0;
    // The lambdas take references to match the signals' parameter lists. Both signals bump one
    // counter.
    QObject::connect(c.styleButton1, &StyleButton::MouseDown,
                     [&](int16_t&, int16_t&, float&, float&) { ++mouseEvents; });
    QObject::connect(c.styleButton1, &StyleButton::MouseUp, [&](int16_t&, int16_t&, float&, float&) { ++mouseEvents; });
    c.Text1->setText(QStringLiteral("45S"));
    c.Text2->setText(QStringLiteral("90E"));
    emit c.styleButton1->Click();
    // These pixels fit two pixels per degree, counted from 180W in x and from 90N in y. 90E gives
    // (90+180)*2 = 540 and 45S gives (90+45)*2 = 270.
    EXPECT_EQ(c.Picture1->Line4X(), 540);
    EXPECT_EQ(c.Picture1->Line3Y(), 270);
    c.Text2->setText(QStringLiteral("90W"));
    // Only the longitude changed, so only Line4X is checked, and it moves to (−90+180)*2 = 180.
    emit c.Text2->returnPressed();
    EXPECT_EQ(c.Picture1->Line4X(), 180);
    c.Text1->setText(QStringLiteral("45N"));
    emit c.Text1->returnPressed();
    EXPECT_EQ(c.Picture1->Line3Y(), 90);
    // Click and Enter must plot without any simulated press or release on the button.
    EXPECT_EQ(mouseEvents, 0);
}

TEST(Enabling, ButtonsFollowTheirAddressBoxes)
{
    Form1 form;
    const Form1Controls& c = form.Controls();
    // The timer runs the rule every 100 ms. The test calls ApplyEnablingRule directly so it does
    // not depend on timing.
    EXPECT_EQ(c.Timer1->interval(), 100);
    EXPECT_TRUE(c.Timer1->isActive());
    form.ApplyEnablingRule();
    EXPECT_FALSE(c.cmdExecute->Enabled());
    EXPECT_FALSE(c.styleButton3->Enabled());

    // cmdExecute follows txtCommand and styleButton3 follows Text6. Each box only needs to be
    // non-empty.
    c.txtCommand->setText(QStringLiteral("h"));
    c.Text6->setText(QStringLiteral(" "));  // a blank counts as text
    form.ApplyEnablingRule();
    EXPECT_TRUE(c.cmdExecute->Enabled());
    EXPECT_TRUE(c.styleButton3->Enabled());

    c.txtCommand->clear();
    form.ApplyEnablingRule();
    EXPECT_FALSE(c.cmdExecute->Enabled());
    // Clearing txtCommand disables only its own button; styleButton3 still follows Text6.
    EXPECT_TRUE(c.styleButton3->Enabled());
    // The other three are never touched.
    for (StyleButton* b : {c.styleButton1, c.styleButton2, c.styleButton4})
        EXPECT_TRUE(b->Enabled());
}

// Written only when it differs: a tick that changes nothing sends no notice.
TEST(Enabling, UnchangedStateIsNotWrittenAgain)
{
    Form1 form;
    const Form1Controls& c = form.Controls();
    c.txtCommand->setText(QStringLiteral("h"));
    // The first call already enables cmdExecute before the counter is connected, so only later
    // writes are counted.
    form.ApplyEnablingRule();
    int notices = 0;
    QObject::connect(c.cmdExecute->Site(), &ControlSite::PropertyChangedNotice, [&](const QString&) { ++notices; });
    form.ApplyEnablingRule();
    form.ApplyEnablingRule();
    EXPECT_EQ(notices, 0);
    c.txtCommand->clear();
    form.ApplyEnablingRule();
    // Clearing the box flips cmdExecute once, which gives exactly one notice.
    EXPECT_EQ(notices, 1);
}

}  // namespace
}  // namespace quorvane
