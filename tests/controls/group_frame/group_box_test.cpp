// GroupBox as its host sees it: writers, persistence, events, the themed and
// classic looks on the live control.
#include "controls/group_frame/group_box.h"

#include "controls/group_frame/visual_style.h"
#include "frame_top.h"
#include "platform/bag/persist_error.h"
#include "platform/bag/property_bag.h"
#include "platform/checked.h"
#include "tests/support/recording_site.h"
#include "tests/support/scopes.h"
#include "tests/support/test_palette.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using test::StyleScope;

// Marker colour: Smudge writes it to the centre pixel, so any repaint that draws something else
// there makes Repainted true.
constexpr ColorValue kJunk = Rgb(1, 2, 3);

class GroupBoxTest : public ::testing::Test {
protected:
    // At 120 by 60, the marker pixel (60, 30) is the frame's centre, well inside its edges.
    GroupBoxTest() : site(QStringLiteral("GroupBox2")), frame(&site) { frame.resize(120, 60); }

    // Paints a marker pixel so that a repaint shows as its disappearance.
    void Smudge() { frame.DrawingSurface().SetPixel(60, 30, kJunk); }
    bool Repainted() const { return frame.DrawingSurface().GetPixel(60, 30) != kJunk; }
    // Caption height of "G" on the frame's own surface, turned into the expected top edge, e.g. a
    // height of 13 gives row 6.
    int FrameTop() const { return test::FrameTopFor(frame.DrawingSurface().TextExtent(QStringLiteral("G")).height); }

    // Declared before frame, so the site is built first and destroyed last, because frame keeps a
    // pointer to it.
    RecordingSite site;
    GroupBox frame;
};

// InitNew marks only Enabled as changed, though every property below ends up with its default
// value.
TEST_F(GroupBoxTest, NewInstanceTakesTheHostsNameAndWritesEnabled)
{
    frame.InitNew();
    EXPECT_EQ(frame.Caption(), QStringLiteral("GroupBox2"));
    EXPECT_TRUE(frame.Enabled());
    EXPECT_EQ(site.changedKeys, QStringList{QStringLiteral("Enabled")});
    // System colour 15, which a later test shows is published as the palette's Button colour.
    EXPECT_EQ(frame.BackColor(), 0x8000000Fu);
    EXPECT_EQ(frame.ForeColor(), 0x80000012u);
    EXPECT_EQ(frame.BorderStyle(), 1);
    EXPECT_EQ(frame.Appearance(), 1);
    EXPECT_EQ(frame.BackStyle(), 1);
    EXPECT_EQ(frame.OLEDropMode(), 0);
    ASSERT_TRUE(frame.Font());
    EXPECT_TRUE(frame.Font()->SameAs(*site.AmbientFont()));
    // The font must be an equal copy of the ambient font, not the same object.
    EXPECT_NE(frame.Font(), site.AmbientFont()) << "editing the frame's font must not edit the host's";
    // "GroupBox2" has no & marker, so no access key is reported.
    EXPECT_EQ(site.AccessKeys(), QString());
}

// Each setter, given the value the frame already has, must still report its key and, except for
// OLEDropMode and BackStyle, repaint. Refresh repaints without reporting anything.
TEST(GroupBoxWriters, MarkTheirKeyAndRepaintEvenWhenUnchanged)
{
    const struct {
        const char* key;
        bool repaints;
        std::function<void(GroupBox&)> write;
    } cases[] = {
        {"BackColor", true, [](GroupBox& frame) { frame.SetBackColor(frame.BackColor()); }},
        {"ForeColor", true, [](GroupBox& frame) { frame.SetForeColor(frame.ForeColor()); }},
        {"Enabled", true, [](GroupBox& frame) { frame.SetEnabled(frame.Enabled()); }},
        {"Font", true, [](GroupBox& frame) { frame.SetFont(frame.Font()); }},
        {"BorderStyle", true, [](GroupBox& frame) { frame.SetBorderStyle(frame.BorderStyle()); }},
        {"OLEDropMode", false, [](GroupBox& frame) { frame.SetOLEDropMode(frame.OLEDropMode()); }},
        {"BackStyle", false, [](GroupBox& frame) { frame.SetBackStyle(frame.BackStyle()); }},
        {"Caption", true, [](GroupBox& frame) { frame.SetCaption(frame.Caption()); }},
        {"Appearance", true, [](GroupBox& frame) { frame.SetAppearance(frame.Appearance()); }},
        {nullptr, true, [](GroupBox& frame) { frame.Refresh(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key ? c.key : "Refresh");
        // A frame of its own per row, so no row sees what an earlier one wrote.
        RecordingSite site(QStringLiteral("GroupBox2"));
        GroupBox frame(&site);
        frame.resize(120, 60);
        // InitNew reports Enabled itself, so the list is cleared before the write under test.
        frame.InitNew();
        site.changedKeys.clear();
        frame.DrawingSurface().SetPixel(60, 30, kJunk);
        c.write(frame);
        // A null key stands for Refresh, which must report no key at all.
        EXPECT_EQ(site.changedKeys, c.key ? QStringList{QString::fromLatin1(c.key)} : QStringList{});
        EXPECT_EQ(frame.DrawingSurface().GetPixel(60, 30) != kJunk, c.repaints);
    }
}

// A BackStyle of 0 set through the setter is refused with a message box, leaving the value and the
// change list untouched.
TEST_F(GroupBoxTest, BackStyleZeroShowsTheMessageAndChangesNothing)
{
    frame.InitNew();
    site.changedKeys.clear();
    QString title, text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon = QMessageBox::Warning;
    // SetBackStyle blocks in the message box's own event loop. This timer fires every 10 ms inside
    // that loop, records the active modal box and accepts it, so the call can return.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            buttons = box->standardButtons();
            icon = box->icon();
            box->accept();
        }
    });
    closer.start(10);
    frame.SetBackStyle(0);
    // Stopped at once so it cannot close a later modal widget.
    closer.stop();

    EXPECT_EQ(title, QStringLiteral("Quorvane"));
    EXPECT_EQ(text,
              QStringLiteral("This feature has not yet been implemented!\nI'm not quite sure how I am going "
                             "to implement this feature, as some controls are shaped."));
    EXPECT_EQ(buttons, QMessageBox::Ok);
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    // Still the default 1; the refused 0 was not stored.
    EXPECT_EQ(frame.BackStyle(), 1);
    EXPECT_TRUE(site.changedKeys.isEmpty());
}

// Appearance and BackStyle hold 16-bit values: 32768 and -32769 lie one past each end of
// -32768..32767, and a refused write must not report a change.
TEST_F(GroupBoxTest, SixteenBitPropertiesRefuseWideValues)
{
    frame.InitNew();
    site.changedKeys.clear();
    EXPECT_THROW(frame.SetAppearance(32768), OverflowError);
    EXPECT_THROW(frame.SetAppearance(-32769), OverflowError);
    EXPECT_THROW(frame.SetBackStyle(70000), OverflowError);
    EXPECT_EQ(frame.Appearance(), 1);
    EXPECT_EQ(frame.BackStyle(), 1);
    EXPECT_TRUE(site.changedKeys.isEmpty());

    // The lowest 16-bit value is stored as is.
    frame.SetAppearance(-32768);
    EXPECT_EQ(frame.Appearance(), -32768);
    frame.SetBorderStyle(-123456);  // unchecked
    EXPECT_EQ(frame.BorderStyle(), -123456);
}

// After InitNew nothing is written, because every value equals its default. After the changes
// below, only the changed keys appear; ForeColor is left out.
TEST_F(GroupBoxTest, SettingsRoundTripLeavingDefaultsOut)
{
    frame.InitNew();
    PropertyBag defaults;
    frame.WriteProperties(defaults);
    EXPECT_TRUE(defaults.IsEmpty()) << defaults.Keys().join(',').toStdString();

    frame.SetBackColor(Rgb(10, 20, 30));
    frame.SetFont(FontObject::Make(QStringLiteral("Verdana"), 9));
    frame.SetOLEDropMode(1);
    frame.SetCaption(QStringLiteral("&Ping"));
    frame.SetEnabled(false);
    frame.SetAppearance(0);
    PropertyBag bag;
    frame.WriteProperties(bag);
    EXPECT_EQ(bag.Keys(), (QStringList{"BackColor", "Font", "OLEDropMode", "Caption", "Enabled", "Appearance"}));

    RecordingSite otherSite(QStringLiteral("GroupBox2"));
    // No InitNew: ReadProperties alone sets the copy up, and keys missing from the bag, like
    // ForeColor, keep their defaults.
    GroupBox copy(&otherSite);
    copy.ReadProperties(bag);
    EXPECT_EQ(copy.BackColor(), Rgb(10, 20, 30));
    EXPECT_EQ(copy.ForeColor(), 0x80000012u);
    EXPECT_EQ(copy.Font()->Name(), QStringLiteral("Verdana"));
    EXPECT_EQ(copy.OLEDropMode(), 1);
    // An OLEDropMode of 1 turns on Qt's drop acceptance.
    EXPECT_TRUE(copy.acceptDrops());
    EXPECT_EQ(copy.Caption(), QStringLiteral("&Ping"));
    EXPECT_FALSE(copy.Enabled());
    // This site runs in user mode unless SetUserMode(false) is called, so a false Enabled disables
    // the widget itself.
    EXPECT_FALSE(copy.isEnabled()) << "the host is running";
    EXPECT_EQ(copy.Appearance(), 0);
    EXPECT_TRUE(otherSite.changedKeys.isEmpty()) << "reading marks nothing";
}

// Keys are matched regardless of case, and a BackStyle of 0 read from a bag is accepted without
// the message box the setter shows.
TEST_F(GroupBoxTest, ReadsLowerCaseDesignDataAndATransparentStyleSilently)
{
    PropertyBag bag;
    bag.Set(QStringLiteral("backstyle"), PropertyValue::Int16(0));
    bag.Set(QStringLiteral("caption"), PropertyValue::Text(QStringLiteral("IP Configuration")));
    bag.Set(QStringLiteral("enabled"), PropertyValue::BoolRaw(1));
    Smudge();
    frame.ReadProperties(bag);  // a message box here would never return
    EXPECT_EQ(frame.BackStyle(), 0);
    EXPECT_EQ(frame.Caption(), QStringLiteral("IP Configuration"));
    // A raw boolean of 1 is read as true.
    EXPECT_TRUE(frame.Enabled());
    EXPECT_FALSE(Repainted()) << "reading does not repaint";
}

// A stored value of the wrong kind, or one out of 16-bit range like 100000 for BackStyle, makes
// ReadProperties throw a PersistError naming the key. The valid BackColor stored beside it must
// not be applied either, and the bag must not change.
TEST_F(GroupBoxTest, AStoredValueOfTheWrongKindNamesTheKeyAndChangesNothing)
{
    // clang-format off
    const struct {
        const char* key;
        PropertyValue value;
    } cases[] = {
        {"Appearance", PropertyValue::Text(QStringLiteral("flat"))},
        {"Caption", PropertyValue::Int32(5)},
        {"BackStyle", PropertyValue::Int32(100000)},
        {"Font", PropertyValue::Text(QStringLiteral("Verdana"))},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        PropertyBag bag;
        bag.Set(QStringLiteral("BackColor"), PropertyValue::Color(Rgb(1, 1, 1)));
        bag.Set(QString::fromLatin1(c.key), c.value);
        // Snapshot taken so that any change reading makes to the bag is caught.
        const QJsonObject before = bag.ToJson();
        RecordingSite s(QStringLiteral("GroupBox3"));
        GroupBox box(&s);
        try {
            box.ReadProperties(bag);
            // Reached only if the read did not throw.
            ADD_FAILURE() << "no error";
        } catch (const PersistError& e) {
            EXPECT_EQ(e.Key(), QString::fromLatin1(c.key));
        }
        // Still the default, though BackColor held a valid colour.
        EXPECT_EQ(box.BackColor(), 0x8000000Fu) << "nothing applied";
        EXPECT_EQ(box.Caption(), QStringLiteral("GroupBox3"));
        EXPECT_EQ(box.Appearance(), 1);
        EXPECT_EQ(box.BackStyle(), 1);
        EXPECT_EQ(bag.ToJson(), before);
    }
}

// At run time a disabled frame stops mouse events. At design time Enabled still reads false, but
// the widget stays enabled so it can be selected.
TEST_F(GroupBoxTest, DisabledAtRunTimeStopsMouseEventsButNotAtDesignTime)
{
    frame.InitNew();
    int clicks = 0;
    QObject::connect(&frame, &GroupBox::Click, [&] { ++clicks; });
    QTest::mouseClick(&frame, Qt::LeftButton, {}, QPoint(60, 30));
    EXPECT_EQ(clicks, 1);
    frame.SetEnabled(false);
    QTest::mouseClick(&frame, Qt::LeftButton, {}, QPoint(60, 30));
    // The count stays at 1: the click on the disabled frame raised no event.
    EXPECT_EQ(clicks, 1);

    RecordingSite design(QStringLiteral("GroupBox4"));
    // Design mode: the frame must stay usable while Enabled is false.
    design.SetUserMode(false);
    GroupBox designed(&design);
    designed.InitNew();
    designed.SetEnabled(false);
    EXPECT_FALSE(designed.Enabled());
    EXPECT_TRUE(designed.isEnabled()) << "selectable on the design surface";
}

// Mouse events report button, shift state and position. The test expects a right button with Shift
// and Ctrl as button 2 and shift 3, and the point as given.
TEST_F(GroupBoxTest, MouseEventsCarryButtonShiftAndPosition)
{
    frame.InitNew();
    QStringList log;
    auto record = [&](const char* name) {
        // The handler's arguments are references, matching the event's signature.
        return [&log, name](int16_t& b, int16_t& s, float& x, float& y) {
            log << QStringLiteral("%1 %2 %3 %4,%5").arg(QLatin1String(name)).arg(b).arg(s).arg(x).arg(y);
        };
    };
    QObject::connect(&frame, &GroupBox::MouseDown, record("down"));
    QObject::connect(&frame, &GroupBox::MouseUp, record("up"));
    QObject::connect(&frame, &GroupBox::Click, [&] { log << "click"; });
    QObject::connect(&frame, &GroupBox::DblClick, [&] { log << "dblclick"; });

    QTest::mouseClick(&frame, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(12, 34));
    // MouseDown and MouseUp fire for the right button, but no Click.
    EXPECT_EQ(log, (QStringList{"down 2 3 12,34", "up 2 3 12,34"})) << "only the left button clicks";
    log.clear();
    // A double click as the window system delivers it.
    QTest::mouseClick(&frame, Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mouseDClick(&frame, Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mouseRelease(&frame, Qt::LeftButton, {}, QPoint(5, 6));
    // In the expected log, the second press arrives as a double click and raises DblClick, not
    // MouseDown. Its release raises MouseUp but no second Click.
    EXPECT_EQ(log, (QStringList{"down 1 0 5,6", "up 1 0 5,6", "click", "dblclick", "up 1 0 5,6"}));
}

// A drop on the frame: the host's change to Effect decides what happens.
TEST_F(GroupBoxTest, DropEventsGoToTheHostAndItsEffectGoesBack)
{
    frame.InitNew();
    // Drops are accepted only once OLEDropMode is 1.
    frame.SetOLEDropMode(1);
    ASSERT_TRUE(frame.acceptDrops());
    QMimeData mime;
    mime.setText(QStringLiteral("10.0.0.1"));

    // Written into each handler's effect, so the host's answer can be changed between events.
    int32_t answer = kEffectMove;
    QList<int16_t> states;
    // The handlers append before they overwrite effect, so each entry is the effect as offered.
    QList<int32_t> offered;  // what the source allows, as each handler first sees it
    QString dropped;
    QObject::connect(&frame, &GroupBox::OLEDragOver,
                     [&](DataObject& data, int32_t& effect, int16_t&, int16_t&, float&, float&, int16_t& state) {
                         states << state;
                         offered << effect;
                         EXPECT_TRUE(data.GetFormat(kFormatText));
                         effect = answer;
                     });
    QObject::connect(&frame, &GroupBox::OLEDragDrop,
                     [&](DataObject& data, int32_t& effect, int16_t&, int16_t&, float& x, float& y) {
                         offered << effect;
                         dropped = data.GetData(kFormatText).toString();
                         EXPECT_EQ(QPointF(x, y), QPointF(20, 25));
                         effect = answer;
                     });

    const Qt::DropActions possible = Qt::CopyAction | Qt::MoveAction;
    // Qt proposes copy as the action here, while the source allows copy and move.
    QDragEnterEvent enter(QPoint(20, 25), possible, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(&frame, &enter);
    EXPECT_TRUE(enter.isAccepted());
    // The host answered move, which the source allows, so move replaces the proposed copy.
    EXPECT_EQ(enter.dropAction(), Qt::MoveAction) << "the host asked for a move, not the proposed copy";

    // A host answer of none must refuse the move.
    answer = kEffectNone;
    QDragMoveEvent move(QPoint(21, 25), possible, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(&frame, &move);
    EXPECT_FALSE(move.isAccepted()) << "the host refused";

    QDragLeaveEvent leave;
    QApplication::sendEvent(&frame, &leave);
    // Enter, over and leave each report their own state, here 0, 2 and 1.
    EXPECT_EQ(states, (QList<int16_t>{0, 2, 1}));

    // A leave ends Qt's drag target; the drop comes after a new enter.
    answer = kEffectCopy | kEffectMove;
    QDragEnterEvent again(QPoint(20, 25), possible, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(&frame, &again);
    // Dropped at the same point as the enter, which the drop handler checks in its coordinates.
    QDropEvent drop(QPointF(20, 25), possible, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(&frame, &drop);
    EXPECT_EQ(dropped, QStringLiteral("10.0.0.1"));
    EXPECT_TRUE(drop.isAccepted());
    // The host allowed both copy and move, so the proposed copy is kept.
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction) << "the proposed action, being allowed";
    // Enter, move, leave (nothing), enter, drop: each offers copy and move, not only the proposed copy.
    EXPECT_EQ(offered,
              (QList<int32_t>{kEffectCopy | kEffectMove, kEffectCopy | kEffectMove, kEffectNone,
                              kEffectCopy | kEffectMove, kEffectCopy | kEffectMove}));
}

// Starting a drag raises OLEStartDrag. The text format is announced without data, so reading it
// raises OLESetData, which supplies "payload" into the same data object. OLECompleteDrag then
// reports the effect, which is none because the host allowed nothing.
TEST_F(GroupBoxTest, DragFromTheFrameAsksTheHostForDataAndEffects)
{
    frame.InitNew();
    QStringList log;
    QObject::connect(&frame, &GroupBox::OLEStartDrag, [&](DataObject& data, int32_t& allowed) {
        log << QStringLiteral("start %1").arg(allowed);
        data.SetData(QVariant(), kFormatText);  // announced, supplied on demand
        log << QStringLiteral("read %1").arg(data.GetData(kFormatText).toString());
        allowed = kEffectNone;
    });
    QObject::connect(&frame, &GroupBox::OLESetData, [&](DataObject& data, int16_t& format) {
        log << QStringLiteral("setdata %1").arg(format);
        data.SetData(QStringLiteral("payload"), format);
    });
    QObject::connect(&frame, &GroupBox::OLECompleteDrag,
                     [&](int32_t& effect) { log << QStringLiteral("complete %1").arg(effect); });
    // OLEDrag runs the whole drag before it returns, so the log is complete here.
    frame.OLEDrag();
    EXPECT_EQ(log, (QStringList{"start 3", "setdata 1", "read payload", "complete 0"}));
}

// A drag that no target takes must still raise OLECompleteDrag, with no effect.
TEST_F(GroupBoxTest, DragThatNobodyTakesCompletesWithNoEffect)
{
    frame.InitNew();
    // Starts at -1 so a missing OLECompleteDrag cannot pass as kEffectNone.
    int32_t completed = -1;
    QObject::connect(&frame, &GroupBox::OLEStartDrag, [&](DataObject& data, int32_t& allowed) {
        data.SetData(QStringLiteral("x"), kFormatText);
        allowed = kEffectCopy;
    });
    QObject::connect(&frame, &GroupBox::OLECompleteDrag, [&](int32_t& effect) { completed = effect; });
    frame.OLEDrag();  // the offscreen platform drops nowhere
    EXPECT_EQ(completed, kEffectNone);
}

// The access key is the lower-case letter after the caption's & marker. While BorderStyle is 0,
// caption changes leave the key as it was. Setting BorderStyle back to 1 derives it again from the
// current caption. A trailing & gives no key.
TEST_F(GroupBoxTest, AccessKeyFollowsTheCaption)
{
    frame.InitNew();
    frame.SetCaption(QStringLiteral("&Ping"));
    EXPECT_EQ(site.AccessKeys(), QStringLiteral("p"));
    frame.SetBorderStyle(0);
    frame.SetCaption(QStringLiteral("Trace"));
    EXPECT_EQ(site.AccessKeys(), QStringLiteral("p")) << "an empty frame leaves the key alone";
    frame.SetBorderStyle(1);
    EXPECT_EQ(site.AccessKeys(), QString()) << "a caption without a marker clears it";
    frame.SetCaption(QStringLiteral("Trace&"));
    EXPECT_EQ(site.AccessKeys(), QString());
}

TEST_F(GroupBoxTest, ShowingAndResizingRepaint)
{
    frame.InitNew();
    Smudge();
    // Showing the frame must repaint it even though nothing changed.
    frame.show();
    EXPECT_TRUE(Repainted()) << "at show";
    Smudge();
    // A resize repaints too, not just a first show.
    frame.resize(130, 70);
    EXPECT_TRUE(Repainted()) << "at resize";
}

// The frame's back and fore colours become Window and WindowText in its own palette and its
// children's. An RGB value like 0x00336699 is read with red in the low byte, giving (0x99, 0x66,
// 0x33).
TEST_F(GroupBoxTest, PublishesItsColoursAsWindowAndWindowTextToItsChildren)
{
    // A palette with known, distinct colours, so published system colours can be checked exactly.
    const test::PaletteScope palette(test::DistinctPalette());
    frame.InitNew();
    QWidget child(&frame);
    frame.SetBackColor(0x00336699);
    frame.SetForeColor(0x00112233);
    for (const QWidget* w : {static_cast<QWidget*>(&frame), &child}) {
        EXPECT_EQ(w->palette().color(QPalette::Window), QColor(0x99, 0x66, 0x33));
        EXPECT_EQ(w->palette().color(QPalette::WindowText), QColor(0x33, 0x22, 0x11));
    }
    // A system colour is published as the palette gives it: 15 is Button.
    frame.SetBackColor(0x8000000F);
    // The test palette's Button colour, now shown on the child.
    EXPECT_EQ(child.palette().color(QPalette::Window), QColor(0x10, 0x20, 0x30));
}

// An ambient change on the site repaints the frame, but the caption keeps the old display name.
TEST_F(GroupBoxTest, AmbientChangeRepaintsWithoutLookingAtTheName)
{
    frame.InitNew();
    Smudge();
    site.SetDisplayName(QStringLiteral("Other"));
    EXPECT_TRUE(Repainted());
    EXPECT_EQ(frame.Caption(), QStringLiteral("GroupBox2"));
}

// The themed or classic look is chosen again at each repaint, from whether the running style
// counts as a visual style: "windows" does not, "fusion" does. Switching the style alone leaves
// the last drawing in place.
TEST_F(GroupBoxTest, ThemedOrClassicIsDecidedAtEachRepaint)
{
    StyleScope style("windows");
    const test::PaletteScope palette(test::DistinctPalette());
    frame.InitNew();
    frame.SetCaption(QStringLiteral("Ping"));
    EXPECT_FALSE(IsVisualStyleActive());
    const int t = FrameTop();
    constexpr ColorValue shadow = Rgb(0x11, 0x21, 0x31);  // Dark of the test palette
    // The classic top edge at row t is drawn in the palette's Dark colour.
    EXPECT_EQ(frame.DrawingSurface().GetPixel(60, t), shadow);
    const QImage classic = frame.DrawingSurface().Image().copy();

    style.Switch("fusion");
    EXPECT_TRUE(IsVisualStyleActive());
    // The style switch does not repaint, so the classic image stays until Refresh.
    EXPECT_EQ(frame.DrawingSurface().Image(), classic) << "retained until the next repaint";
    frame.Refresh();
    const Surface& s = frame.DrawingSurface();
    EXPECT_NE(s.Image(), classic);
    constexpr ColorValue back = Rgb(0x10, 0x20, 0x30);  // Button of the test palette
    EXPECT_EQ(s.GetPixel(60, t - 1), back) << "nothing above the frame's top edge";
    EXPECT_NE(s.GetPixel(60, t), back) << "the themed top edge lies at half the caption height";

    // The appearance does not matter to the themed look, ForeColor neither.
    const QImage themed = s.Image().copy();
    // Both writers repaint, as the writers test shows, yet the themed image must come out the
    // same.
    frame.SetAppearance(0);
    frame.SetForeColor(Rgb(255, 0, 0));
    EXPECT_EQ(s.Image(), themed);

    // A disabled themed caption looks disabled.
    frame.SetEnabled(false);
    EXPECT_NE(s.Image(), themed);

    style.Switch("windows");
    frame.Refresh();
    // Appearance is still 0 from above, so the classic look is flat and the edge is black.
    EXPECT_EQ(frame.DrawingSurface().GetPixel(60, t), Rgb(0, 0, 0)) << "classic again, flat now";
}

// With background style 0 the background-coloured pixels let the host show
// through and take the clicks; the frame lines and caption stay the frame's.
TEST(GroupBoxMask, TransparentPixelsAreClickThrough)
{
    QWidget host;
    host.resize(200, 100);
    RecordingSite site(QStringLiteral("GroupBox5"));
    auto* frame = new GroupBox(&site, &host);
    frame->setGeometry(10, 10, 120, 60);
    frame->InitNew();
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    // Host coordinates: the frame's origin (10, 10) plus (60, 40) inside the frame.
    const QPoint inside(10 + 60, 10 + 40);
    // The left edge, wherever the running style draws it.
    const ColorValue back = TranslateColor(frame->BackColor());
    int edgeX = 0;
    // Walks row 40 from the left until a pixel differs from the background. The limit of 60 keeps
    // the walk out of the right half of the frame.
    while (edgeX < 60 && frame->DrawingSurface().GetPixel(edgeX, 40) == back) {
        ++edgeX;
    }
    ASSERT_LT(edgeX, 60);
    const QPoint leftEdge(10 + edgeX, 10 + 40);

    EXPECT_EQ(host.childAt(inside), frame) << "opaque by default";

    PropertyBag bag;
    // Set through ReadProperties, because the setter refuses 0 with a message box.
    bag.Set(QStringLiteral("BackStyle"), PropertyValue::Int16(0));
    frame->ReadProperties(bag);
    // The refresh rebuilds the mask from the new drawing.
    frame->Refresh();
    // With a transparent back style, background pixels are no longer part of the frame.
    EXPECT_EQ(host.childAt(inside), nullptr);
    EXPECT_EQ(host.childAt(leftEdge), frame);

    int clicks = 0;
    QObject::connect(frame, &GroupBox::Click, [&] { ++clicks; });
    // Sent to the host's window so that Qt routes the click by the mask, not straight to the
    // frame.
    QTest::mouseClick(host.windowHandle(), Qt::LeftButton, {}, inside);
    EXPECT_EQ(clicks, 0);
    QTest::mouseClick(host.windowHandle(), Qt::LeftButton, {}, leftEdge);
    EXPECT_EQ(clicks, 1);

    // An empty frame is see-through everywhere, not where its last frame was.
    frame->SetBorderStyle(0);
    // With no frame drawn, the mask leaves nothing, and the old edge must not linger.
    EXPECT_EQ(host.childAt(leftEdge), nullptr);
}

}  // namespace
}  // namespace quorvane
