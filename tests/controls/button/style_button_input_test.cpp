/*
 * Drives the button with synthetic mouse, keyboard, focus and access-key input, then compares the
 * ordered log of raised events and painted looks with expected lists. Most tests are tables of Row
 * that RunRows plays one by one, each in a fresh InputRig: the optional setup runs, the log is
 * cleared, then the steps run, so only what the steps caused is compared. Several setups connect
 * handlers that rewrite the by-reference arguments of MouseDown, KeyDown, MouseMove or MouseUp,
 * and the rows check how the button reacts to the rewritten values. Other tests cover a modal
 * dialog opened from Click, painting before Click, focus moves, keys passed on to the host window,
 * and the absence of timers.
 */
#include "controls/button/style_button.h"
#include "input_rig.h"
#include "platform/widget/widget_site.h"
#include "tests/support/qt_printers.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// Builds a QStringList from Latin-1 C strings so that expected logs can be written as brace lists;
// results join with + to extend a shared prefix.
QStringList L(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* i : items)
        out << QString::fromLatin1(i);
    return out;
}

using Step = std::function<void(InputRig&)>;

// One scenario: the name appears in failure traces through SCOPED_TRACE, and steps may not be null
// while setup may be.
struct Row {
    const char* name;
    Step setup;  // before the log starts
    Step steps;
    QStringList expected;
};

// Each row gets its own rig, so hover, focus and connected handlers never carry into the next row.
// The ASSERT_TRUE returns from RunRows itself, so a window that is never exposed skips every
// remaining row.
void RunRows(const std::vector<Row>& rows)
{
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        InputRig r;
        ASSERT_TRUE(r.exposed);
        if (row.setup)
            row.setup(r);
        // Clearing after setup drops what the setup itself caused, such as the MouseMove,
        // Paint(up) and MouseOver of RestInside.
        r.Calls().clear();
        row.steps(r);
        EXPECT_EQ(r.Calls(), row.expected);
    }
}

// The pointer comes to rest on the button (hover on) before the steps.
void RestInside(InputRig& r)
{
    // Used as a row's setup, so the hover it starts is already in place, with its log cleared,
    // when the steps begin.
    r.MoveTo(InputRig::kInside);
}

}  // namespace

TEST(StyleButtonInput, MouseSequences)
{
    // The fields after an event name are the button code, shift code and point; the rows below
    // give 1 for left, 2 for right and 4 for middle. Click comes last, after the release and two
    // up paints.
    const QStringList click =
        L({"MouseDown 1 0 10 10", "Paint(down)", "MouseUp 1 0 10 10", "Paint(up)", "Paint(up)", "Click"});
    // In the double-click row, the second press is logged at 0,0 and is followed by a down look, a
    // release and one up look, but no second Click.
    RunRows({
        {"left click: up look before Click", RestInside, [](InputRig& r) { r.Click(InputRig::kInside); }, click},
        {"right click: no down look, no Click", RestInside,
         [](InputRig& r) { r.Click(InputRig::kInside, Qt::RightButton); },
         L({"MouseDown 2 0 10 10", "MouseUp 2 0 10 10"})},
        {"middle click: down and up, no Click", RestInside,
         [](InputRig& r) { r.Click(InputRig::kInside, Qt::MiddleButton); },
         L({"MouseDown 4 0 10 10", "Paint(down)", "MouseUp 4 0 10 10", "Paint(up)"})},
        {"drag out and back", RestInside,
         [](InputRig& r) {
             r.Press(InputRig::kInside);
             // Leaving while held switches to the up look and ends the hover, and the MouseMove is
             // still raised with the left button code.
             r.MoveTo(InputRig::kOutside);
             // Coming back while still held restores the down look, and the release there clicks.
             r.MoveTo(InputRig::kInside2);
             r.Release(InputRig::kInside2);
         },
         L({"MouseDown 1 0 10 10", "Paint(down)",
            // out: up look, and the hover ends
            "MouseMove 1 0 130 80", "Paint(up)", "Paint(up)", "MouseOut",
            // back: down look again
            "MouseMove 1 0 20 15", "Paint(down)", "MouseUp 1 0 20 15", "Paint(up)", "Paint(up)", "Click"})},
        {"release outside: no Click", RestInside,
         [](InputRig& r) {
             r.Press(InputRig::kInside);
             r.MoveTo(InputRig::kOutside);
             // The release outside is raised as MouseUp with the outside point but gives no up
             // paint and no Click.
             r.Release(InputRig::kOutside);
         },
         L({"MouseDown 1 0 10 10", "Paint(down)", "MouseMove 1 0 130 80", "Paint(up)", "Paint(up)", "MouseOut",
            "MouseUp 1 0 130 80"})},
        // Back and forward belong to the window system: no event, no look, no gesture.
        {"side buttons alone: nothing", RestInside,
         [](InputRig& r) {
             r.Click(InputRig::kInside, Qt::BackButton);
             r.Click(InputRig::kInside, Qt::ForwardButton);
         },
         QStringList()},
        {"left click while a side button is held: the left click alone", RestInside,
         [](InputRig& r) {
             // A side button held before the left click does not change the left click's log in
             // any way.
             r.Press(InputRig::kInside, Qt::BackButton);
             r.Click(InputRig::kInside);
             r.Release(InputRig::kInside, Qt::BackButton);
         },
         click},
        {"side button pressed and released inside a left click: the left click alone", RestInside,
         [](InputRig& r) {
             r.Press(InputRig::kInside);
             r.Click(InputRig::kInside, Qt::ForwardButton);
             r.Release(InputRig::kInside);
         },
         click},
        {"double click: a second press at 0,0 and no second Click", RestInside,
         [](InputRig& r) { QTest::mouseDClick(r.Win(), Qt::LeftButton, {}, InputRig::kInside); },
         click + L({"MouseDown 1 0 0 0", "Paint(down)", "MouseUp 1 0 10 10", "Paint(up)"})},
    });
}

TEST(StyleButtonInput, HoverSequences)
{
    RunRows({
        {"in, across and out", nullptr,
         [](InputRig& r) {
             r.MoveTo(InputRig::kInside);
             r.MoveTo(InputRig::kInside2);
             r.MoveTo(InputRig::kOutside);
         },
         L({"MouseMove 0 0 10 10", "Paint(up)", "MouseOver", "MouseMove 0 0 20 15", "Paint(up)", "MouseOut"})},
        {"into a window lying over the button",
         [](InputRig& r) {
             // The cover is a child of the rig's window covering 80..140 by 20..60, so the move to
             // (90, 30) lands on it: the button repaints and raises MouseOut with no MouseMove of
             // its own.
             auto* cover = new QWidget(&r.window);
             cover->setGeometry(80, 20, 60, 40);
             cover->show();
         },
         [](InputRig& r) {
             r.MoveTo(InputRig::kInside);
             r.MoveTo({90, 30});
         },
         L({"MouseMove 0 0 10 10", "Paint(up)", "MouseOver", "Paint(up)", "MouseOut"})},
        {"disabled while hovering: silent, but the hover still ends", RestInside,
         [](InputRig& r) {
             // From here the moves, the click and the space bar raise nothing; only three disabled
             // paints and the final MouseOut appear.
             r.button->SetEnabled(false);
             r.MoveTo(InputRig::kInside2);
             r.Click(InputRig::kInside2);
             QTest::keyClick(r.button, Qt::Key_Space);
             r.MoveTo(InputRig::kOutside);
         },
         // Enabled's own repaint, the focus leaving the disabled button, the hover's end
         L({"Paint(disabled)", "Paint(disabled)", "Paint(disabled)", "MouseOut"})},
        {"a leave with the pointer still over it changes nothing", RestInside,
         [](InputRig& r) {
             // A Leave sent while the pointer still rests over the button leaves the log empty, so
             // the hover does not end on the event alone.
             QEvent leave(QEvent::Leave);
             QApplication::sendEvent(r.button, &leave);
         },
         QStringList()},
        {"hidden while hovering: nothing painted", RestInside, [](InputRig& r) { r.button->hide(); }, L({"MouseOut"})},
        {"moving with the left button held never starts the hover", nullptr,
         [](InputRig& r) {
             // With no setup, the pointer starts away, so the press at a new point first brings a
             // free move and the hover start.
             r.Press(InputRig::kInside);
             // This move happens with the left button held, so it ends the hover look without a
             // MouseOut, and the later free move starts it again.
             r.MoveTo(InputRig::kInside2);
             r.Release(InputRig::kInside2);
             r.MoveTo(InputRig::kInside);
         },
         // The press at a new point comes with its own move first.
         L({"MouseMove 0 0 10 10", "Paint(up)", "MouseOver", "MouseDown 1 0 10 10", "Paint(down)",
            "MouseMove 1 0 20 15", "MouseUp 1 0 20 15", "Paint(up)", "Paint(up)", "Click",
            // the held move ended the hover look; the next free move brings it back
            "MouseMove 0 0 10 10", "Paint(up)", "MouseOver"})},
    });
}

// A modal window opened from Click takes the pointer's events: Qt tells the
// button the pointer left while it is still over it, and nothing more. The
// button looks again when the handler returns.
TEST(StyleButtonInput, ModalWindowFromClickEndsTheHoverWhenThePointerWentMeanwhile)
{
    const QStringList click =
        L({"MouseDown 1 0 10 10", "Paint(down)", "MouseUp 1 0 10 10", "Paint(up)", "Paint(up)", "Click"});
    // clang-format off
    const struct {
        const char* name;
        QPoint pointerAtClose;
        QStringList expected;
    } cases[] = {
        // The first repaint after Click is the focus leaving for the dialog.
        {"pointer moved away", InputRig::kOutside, click + L({"Paint(up)", "Paint(up)", "MouseOut"})},
        {"pointer still over it", InputRig::kInside2, click + L({"Paint(up)"})},
    };
    // clang-format on
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        InputRig r;
        ASSERT_TRUE(r.exposed);
        RestInside(r);
        bool dialogShown = false;
        // The handler opens a modal dialog whose exec() runs a nested event loop inside Click;
        // r.button as context disconnects the handler if the button goes away.
        QObject::connect(r.button, &StyleButton::Click, r.button, [&] {
            QDialog dialog(&r.window);
            dialog.setModal(true);
            // The zero-delay timer fires inside that nested loop, while the dialog is up. It
            // places the pointer for the case and then closes the dialog, so the button's reaction
            // after exec() returns is what the case checks.
            QTimer::singleShot(0, &dialog, [&] {
                dialogShown = dialog.isVisible();
                r.Point(t.pointerAtClose);
                dialog.reject();
            });
            dialog.exec();
        });
        r.Calls().clear();
        r.Click(InputRig::kInside);
        // Proves the nested loop ran with the dialog visible, so an empty tail cannot pass just
        // because no dialog appeared.
        EXPECT_TRUE(dialogShown);
        EXPECT_EQ(r.Calls(), t.expected);
    }
}

// A Click handler may take long (a whole trace): the up look is on the
// screen before it starts, whichever way the click came.
TEST(StyleButtonInput, TheUpLookReachesTheScreenBeforeClick)
{
    // Counts every Paint event that reaches the button; returning false lets each paint go
    // through. The bool adds 1 for a paint and 0 otherwise.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    };
    const struct {
        const char* name;
        Step click;
    } cases[] = {
        {"mouse", [](InputRig& r) { r.Click(InputRig::kInside); }},
        {"space", [](InputRig& r) { QTest::keyClick(r.button, Qt::Key_Space); }},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        InputRig r;
        ASSERT_TRUE(r.exposed);
        RestInside(r);
        // Delivers the paints left over from the hover before the counter is installed, so it
        // counts only paints caused by the click.
        QCoreApplication::processEvents();
        PaintCounter counter;
        r.button->installEventFilter(&counter);
        QStringList drawnAtClick;
        // -1 marks that Click never ran; the ASSERT on drawnAtClick below stops the case in that
        // event.
        int paintsAtClick = -1;
        QObject::connect(r.button, &StyleButton::Click, r.button, [&] {
            paintsAtClick = counter.paints;
            drawnAtClick = r.Calls();
        });
        r.Calls().clear();
        t.click(r);
        ASSERT_FALSE(drawnAtClick.isEmpty());
        // The last look drawn before Click is the up look, and a paint of the
        // widget followed it.
        EXPECT_EQ(drawnAtClick.filter(QStringLiteral("Paint(")).last(), QStringLiteral("Paint(up)"));
        // At least one real Paint event reached the widget before Click, so the up look was drawn
        // on screen and not just recorded.
        EXPECT_GE(paintsAtClick, 1);
    }
}

TEST(StyleButtonInput, KeySequences)
{
    RunRows({
        {"space clicks on its release", nullptr, [](InputRig& r) { QTest::keyClick(r.button, Qt::Key_Space); },
         L({"KeyDown 32 0", "Paint(down)", "KeyPress 32", "KeyUp 32 0", "Paint(up)", "Click"})},
        {"another key between space down and up: no Click", nullptr,
         [](InputRig& r) {
             // A second key between space down and space up cancels the click: the space release
             // raises KeyUp with no up look and no Click.
             QTest::keyPress(r.button, Qt::Key_Space);
             QTest::keyPress(r.button, Qt::Key_A);
             QTest::keyRelease(r.button, Qt::Key_Space);
             QTest::keyRelease(r.button, Qt::Key_A);
         },
         L({"KeyDown 32 0", "Paint(down)", "KeyPress 32", "KeyDown 65 0", "KeyPress 97", "KeyUp 32 0", "KeyUp 65 0"})},
        {"a held space repeats its press, not its release", nullptr,
         [](InputRig& r) {
             QTest::keyPress(r.button, Qt::Key_Space);
             // The last argument marks both events as auto-repeat. The repeated release is not
             // raised at all, and the repeated press raises KeyDown and KeyPress again without a
             // second down look; only the real release paints up and clicks.
             QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
             QApplication::sendEvent(r.button, &up);
             QKeyEvent again(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
             QApplication::sendEvent(r.button, &again);
             QTest::keyRelease(r.button, Qt::Key_Space);
         },
         L({"KeyDown 32 0", "Paint(down)", "KeyPress 32", "KeyDown 32 0", "KeyPress 32", "KeyUp 32 0", "Paint(up)",
            "Click"})},
        {"shift state", nullptr, [](InputRig& r) { QTest::keyClick(r.button, Qt::Key_F2, Qt::ShiftModifier); },
         // The shift key itself has no code of its own.
         L({"KeyDown 0 1", "KeyDown 113 1", "KeyUp 113 1", "KeyUp 0 0"})},
        {"Enter and Escape: raised, no action", nullptr,
         [](InputRig& r) {
             QTest::keyClick(r.button, Qt::Key_Return);
             QTest::keyClick(r.button, Qt::Key_Escape);
         },
         L({"KeyDown 13 0", "KeyPress 13", "KeyUp 13 0", "KeyDown 27 0", "KeyPress 27", "KeyUp 27 0"})},
        {"arrows: no look of their own", nullptr,
         [](InputRig& r) {
             // Arrows raise KeyDown and KeyUp but no KeyPress and no look. The site's recorded tab
             // moves are appended to the log afterwards: Left and Up gave Shift+Tab, Right and
             // Down gave Tab.
             for (Qt::Key k : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down})
                 QTest::keyClick(r.button, k);
             r.Calls() << r.site.tabs;
         },
         L({"KeyDown 37 0", "KeyUp 37 0", "KeyDown 38 0", "KeyUp 38 0", "KeyDown 39 0", "KeyUp 39 0", "KeyDown 40 0",
            "KeyUp 40 0", "Shift+Tab", "Shift+Tab", "Tab", "Tab"})},
        {"access key: Click without MouseDown or MouseUp",
         [](InputRig& r) { r.button->SetCaption(QStringLiteral("&OK")); },
         [](InputRig& r) { r.site.PressAccessKey(QLatin1Char('o')); }, L({"Paint(up)", "Click"})},
        {"access key of a disabled button",
         [](InputRig& r) {
             // A disabled button ignores its own access key and the log stays empty.
             r.button->SetCaption(QStringLiteral("&OK"));
             r.button->SetEnabled(false);
         },
         [](InputRig& r) { r.site.PressAccessKey(QLatin1Char('o')); }, QStringList()},
    });
}

TEST(StyleButtonInput, HandlersChangeArguments)
{
    // The setup rests the pointer inside and rewrites the button argument of MouseDown by
    // reference. The log still shows the raised value 1, and the effect appears in what follows:
    // for 2, 256 and -1 there is no down look, no up look and no Click.
    auto onMouseDown = [](int16_t value) {
        return [value](InputRig& r) {
            RestInside(r);
            QObject::connect(r.button, &StyleButton::MouseDown,
                             [value](int16_t& b, int16_t&, float&, float&) { b = value; });
        };
    };
    // No RestInside here, because the keys are sent straight to the button. Rewriting to 0 or 300
    // drops the down look and the Click, while KeyPress 32 still comes.
    auto onKeyDown = [](int16_t value) {
        return [value](InputRig& r) {
            QObject::connect(r.button, &StyleButton::KeyDown, [value](int16_t& k, int16_t&) { k = value; });
        };
    };
    // The rewrite applies to the first move of the enter step: 2 gives no hover at all, and 1
    // gives a down look with no MouseOver.
    auto onMouseMove = [](int16_t value) {
        return [value](InputRig& r) {
            QObject::connect(r.button, &StyleButton::MouseMove,
                             [value](int16_t& b, int16_t&, float&, float&) { b = value; });
        };
    };
    const Step click = [](InputRig& r) { r.Click(InputRig::kInside); };
    const Step space = [](InputRig& r) { QTest::keyClick(r.button, Qt::Key_Space); };
    const Step enter = [](InputRig& r) { r.MoveTo(InputRig::kInside); };
    // In the row that turns B into space, the down look appears and KeyPress carries the letter's
    // character, but the B release raises only KeyUp with no up look and no Click.
    RunRows({
        {"MouseDown makes it a right press: stays up, no Click", onMouseDown(2), click,
         L({"MouseDown 1 0 10 10", "MouseUp 1 0 10 10"})},
        {"MouseDown leaves 256: overflow, nothing painted, no Click", onMouseDown(256), click,
         L({"MouseDown 1 0 10 10", "MouseUp 1 0 10 10"})},
        {"MouseDown leaves -1: overflow too", onMouseDown(-1), click, L({"MouseDown 1 0 10 10", "MouseUp 1 0 10 10"})},
        {"KeyDown clears the space bar: no down look, no Click", onKeyDown(0), space,
         L({"KeyDown 32 0", "KeyPress 32", "KeyUp 32 0"})},
        {"KeyDown leaves 300: overflow after KeyDown, the character still comes", onKeyDown(300), space,
         L({"KeyDown 32 0", "KeyPress 32", "KeyUp 32 0"})},
        {"KeyDown turns a letter into space", onKeyDown(32), [](InputRig& r) { QTest::keyClick(r.button, Qt::Key_B); },
         L({"KeyDown 66 0", "Paint(down)", "KeyPress 98", "KeyUp 66 0"})},
        {"MouseMove says the right button is held: no hover", onMouseMove(2), enter, L({"MouseMove 0 0 10 10"})},
        {"MouseMove says the left button is held: down look", onMouseMove(1), enter,
         L({"MouseMove 0 0 10 10", "Paint(down)"})},
        {"MouseUp makes it a right release: no up look, Click still comes",
         [](InputRig& r) {
             RestInside(r);
             // With the release rewritten to the right button, only one up paint appears instead
             // of two, yet Click still comes.
             QObject::connect(r.button, &StyleButton::MouseUp, [](int16_t& b, int16_t&, float&, float&) { b = 2; });
         },
         click, L({"MouseDown 1 0 10 10", "Paint(down)", "MouseUp 1 0 10 10", "Paint(up)", "Click"})},
    });
}

TEST(StyleButtonInput, HandlersThatDisableHideOrDeleteTheButton)
{
    // Each setup connects a handler that captures the rig by reference; this holds because RunRows
    // keeps the rig alive for the whole row.
    auto inMouseDown = [](std::function<void(StyleButton*)> act) {
        return [act](InputRig& r) {
            RestInside(r);
            QObject::connect(r.button, &StyleButton::MouseDown,
                             [&r, act](int16_t&, int16_t&, float&, float&) { act(r.button); });
        };
    };
    auto inClick = [](std::function<void(StyleButton*)> act) {
        return [act](InputRig& r) {
            RestInside(r);
            QObject::connect(r.button, &StyleButton::Click, [&r, act] { act(r.button); });
        };
    };
    // Deletes the button inside its own signal. The rows then expect the log to stop there, and
    // the second click and the move away must raise nothing.
    const auto erase = [](StyleButton* b) { delete b; };
    const auto disable = [](StyleButton* b) { b->SetEnabled(false); };
    const auto hide = [](StyleButton* b) { b->hide(); };
    // Two clicks and a move away: whatever is left of the button must stay quiet.
    const Step clicks = [](InputRig& r) {
        // The second click at kInside2 and the move away check that a button disabled, hidden or
        // deleted earlier stays silent.
        r.Click(InputRig::kInside);
        r.Click(InputRig::kInside2);
        r.MoveTo(InputRig::kOutside);
    };
    const QStringList click =
        L({"MouseDown 1 0 10 10", "Paint(down)", "MouseUp 1 0 10 10", "Paint(up)", "Paint(up)", "Click"});
    RunRows({
        {"deleted in MouseDown", inMouseDown(erase), clicks, L({"MouseDown 1 0 10 10"})},
        {"deleted in Click", inClick(erase), clicks, click},
        {"disabled in MouseDown", inMouseDown(disable), clicks,
         // Enabled's repaint, the focus leaving, the press going on, the
         // hover's end; a disabled button is sent no release.
         L({"MouseDown 1 0 10 10", "Paint(disabled)", "Paint(disabled)", "Paint(disabled)", "Paint(disabled)",
            "MouseOut"})},
        {"disabled in Click", inClick(disable), clicks,
         click + L({"Paint(disabled)", "Paint(disabled)", "Paint(disabled)", "MouseOut"})},
        {"hidden in MouseDown", inMouseDown(hide), clicks, L({"MouseDown 1 0 10 10", "MouseOut"})},
        {"hidden in Click", inClick(hide), clicks, click + L({"MouseOut"})},
    });
}

TEST(StyleButtonInput, CheckBoxBehaviourTogglesValueOnEveryClickPath)
{
    InputRig r;
    ASSERT_TRUE(r.exposed);
    r.button->SetCaption(QStringLiteral("&Bold"));
    r.button->SetCheckBoxBehaviour(true);
    // Clears the keys noted by the caption and behaviour setters, so only changes made by the
    // clicks below could show up.
    r.site.changedKeys.clear();
    RestInside(r);
    std::vector<bool> seen;
    // Records Value as each Click handler sees it, so the list shows the toggle order: mouse true,
    // space false, access key true.
    QObject::connect(r.button, &StyleButton::Click, [&] { seen.push_back(r.button->Value()); });

    r.Click(InputRig::kInside);
    // The repaint before Click already sees the new value.
    ASSERT_FALSE(r.log->atPaint.empty());
    // The last paint before Click already drew with the toggled value.
    EXPECT_TRUE(r.log->atPaint.back().props.value);
    QTest::keyClick(r.button, Qt::Key_Space);
    r.site.PressAccessKey(QLatin1Char('b'));
    // A right click never clicks, so Value stays true and seen gains no entry.
    r.Click(InputRig::kInside, Qt::RightButton);  // no click: no toggle

    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(r.button->Value());
    // Direct writes: the host is not told.
    EXPECT_FALSE(r.site.changedKeys.contains(QStringLiteral("VALUE")));
}

TEST(StyleButtonInput, FocusByTabAndByClickRepaintsWithTheFocusMark)
{
    InputRig r;
    ASSERT_TRUE(r.exposed);
    // A second focusable child takes the focus first, so that the Tab below moves focus onto the
    // button.
    auto* before = new QWidget(&r.window);
    before->setFocusPolicy(Qt::StrongFocus);
    before->setGeometry(150, 10, 20, 20);
    before->show();
    r.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&r.window));
    before->setFocus();
    ASSERT_FALSE(r.button->CurrentState().hasFocus);
    r.Calls().clear();

    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_TRUE(r.button->hasFocus());
    EXPECT_TRUE(r.button->CurrentState().hasFocus);
    // Gaining focus by Tab repaints once with the up look, and the render log records the focus
    // mark at that paint.
    EXPECT_EQ(r.Calls(), L({"Paint(up)"}));
    EXPECT_TRUE(r.log->atPaint.back().hasFocus);

    before->setFocus();
    EXPECT_FALSE(r.button->CurrentState().hasFocus);
    EXPECT_FALSE(r.log->atPaint.back().hasFocus);

    // A mouse press gives the button focus; the release then completes the click, so no press is
    // left pending.
    r.Press(InputRig::kInside);
    EXPECT_TRUE(r.button->CurrentState().hasFocus);
    r.Release(InputRig::kInside);
}

TEST(StyleButtonInput, ArrowsMoveTheFocusThroughTheHostsTabOrder)
{
    QWidget window;
    StyleButton* b[3];
    for (int i = 0; i < 3; ++i) {
        b[i] = new StyleButton(&window);
        // Each button gets a WidgetSite with its own name, so the arrows move through the sites in
        // order: Right and Down go to the next button, Left and Up to the previous one.
        b[i]->SetSite(new WidgetSite(b[i], QStringLiteral("styleButton%1").arg(i + 1)));
        b[i]->InitNew();
        b[i]->setGeometry(10 + 60 * i, 10, 50, 30);
    }
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    b[1]->setFocus();

    QTest::keyClick(b[1], Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), b[2]);
    QTest::keyClick(b[2], Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), b[1]);
    QTest::keyClick(b[1], Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), b[0]);
    QTest::keyClick(b[0], Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), b[1]);
}

TEST(StyleButtonInput, AltAndTheAccessKeyClickThroughTheHostWindow)
{
    QWidget window;
    auto* button = new StyleButton(&window);
    button->SetSite(new WidgetSite(button, QStringLiteral("cmdExecute")));
    button->InitNew();
    button->SetCaption(QStringLiteral("E&xecute"));
    button->setGeometry(10, 10, 80, 30);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy clicks(button, &StyleButton::Click);
    int downs = 0;
    QObject::connect(button, &StyleButton::MouseDown, [&downs](int16_t&, int16_t&, float&, float&) { ++downs; });

    // The key goes to the window, not the button. Alt+X matches the caption's marked letter and
    // clicks without a MouseDown, while Alt+Q matches nothing and the count stays at 1.
    QTest::keyClick(&window, Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(downs, 0);
    QTest::keyClick(&window, Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(clicks.count(), 1);
}

TEST(StyleButtonInput, EnterAndEscapeGoOnToTheHostWindow)
{
    InputRig r;
    ASSERT_TRUE(r.exposed);
    struct KeySeen : QObject {
        QList<int> keys;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::KeyPress)
                keys << static_cast<QKeyEvent*>(e)->key();
            return false;
        }
    } seen;
    // Key events the button does not take pass on to its parent, so the filter on the window sees
    // only keys the button let through.
    r.window.installEventFilter(&seen);
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_A})
        QTest::keyClick(r.button, k);
    // Return and Escape reach the window; Space and A are taken by the button.
    EXPECT_EQ(seen.keys, (QList<int>{Qt::Key_Return, Qt::Key_Escape}));
}

TEST(StyleButtonInput, NoTimerRunsWhetherThePointerIsAwayOrResting)
{
    InputRig r;
    ASSERT_TRUE(r.exposed);
    auto* dispatcher = QAbstractEventDispatcher::instance();
    // No timer is registered on the button while it is idle, while it is hovered, or after the
    // hover ends.
    EXPECT_TRUE(dispatcher->registeredTimers(r.button).isEmpty());
    RestInside(r);
    ASSERT_TRUE(r.button->CurrentState().hovering);
    EXPECT_TRUE(dispatcher->registeredTimers(r.button).isEmpty());
    r.MoveTo(InputRig::kOutside);
    EXPECT_TRUE(dispatcher->registeredTimers(r.button).isEmpty());
}
