// What a screen reader finds in the main window, as Qt hands it to the
// accessibility bus: every box and control of each page named (a box by the
// label before it), the page tabs one list in the band's order with the page
// in front selected, and the map an image that says what is plotted.
#include "app/map/map_picture.h"
#include "app/output_box/output_box.h"
#include "app/window/form1.h"
#include "app/window/form_widgets.h"
#include "controls/button/style_button.h"
#include "controls/group_frame/group_box.h"
#include "tests/app/window/person_input.h"
#include "tests/support/qt_printers.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// The showing objects that take the focus, in reading order, by name.
void FocusableNames(QAccessibleInterface* node, QStringList& names)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child || child->state().invisible)
            continue;
        if (child->state().focusable)
            names << child->text(QAccessible::Name);
        FocusableNames(child, names);
    }
}

class ScreenReader : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(test::ShowActive(form)); }
    QAccessibleInterface* Window() { return QAccessible::queryAccessibleInterface(&form); }

    Form1 form;
    const Form1Controls& c = form.Controls();
};

TEST_F(ScreenReader, EveryControlOfEachPageHasAName)
{
    EXPECT_EQ(Window()->role(), QAccessible::Window);
    EXPECT_EQ(Window()->text(QAccessible::Name), QStringLiteral("Quorvane"));
    // clang-format off
    const struct {
        QWidget* hotArea;
        QStringList names;
    } pages[] = {
        {c.Label10, {"World Map", "Latitude:", "Longitude:", "Track Co-Ordinates With GPS"}},
        {c.Label3, {"IP Settings", "Detect My System IP Settings", "IP Address:", "Locate This IP Address", "Country:", "Country Code"}},
        {c.Label5, {"Address To Trace:", "Trace Output", "Trace This Address"}},
        {c.Label4, {"Address To Ping:", "Ping Output", "Ping This Address"}},
    };
    // clang-format on
    for (const auto& page : pages) {
        SCOPED_TRACE(page.names.front().toStdString());
        test::Click(page.hotArea);
        QStringList names;
        FocusableNames(Window(), names);
        EXPECT_EQ(names, page.names);
    }
}

// The name of each entry box is its label's, and the label says so.
TEST_F(ScreenReader, EachEntryBoxIsLabelledByTheLabelBeforeIt)
{
    // clang-format off
    const std::pair<QLineEdit*, QLabel*> boxes[] = {
        {c.Text1, c.Label6},
        {c.Text2, c.Label9},
        {c.Text3, c.Label13},
        {c.Text4, c.Label14},
        {c.Text6, c.Label1Trace},
        {c.txtCommand, c.Label1Ping},
    };
    // clang-format on
    for (const auto& [box, label] : boxes) {
        SCOPED_TRACE(label->text().toStdString());
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->text(QAccessible::Name), label->text());
        const auto labelledBy = a->relations(QAccessible::Label);
        ASSERT_EQ(labelledBy.size(), 1);
        EXPECT_EQ(labelledBy.front().first->object(), label);
    }
}

// A drawn line is a separator to a reader, not a nameless part of the page.
TEST_F(ScreenReader, DrawnLinesAreSeparators)
{
    for (LineWidget* line : {c.Line1, c.Line2, c.Line5, c.Line6, c.Line7, c.Line8, c.Line9})
        EXPECT_EQ(QAccessible::queryAccessibleInterface(line)->role(), QAccessible::Separator);
}

TEST_F(ScreenReader, PageTabsAreOneListInTheBandsOrderWithTheFrontPageSelected)
{
    // First in the window: the list a reader meets before any page.
    QAccessibleInterface* list = Window()->child(0);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->role(), QAccessible::PageTabList);
    // clang-format off
    const struct {
        QWidget* area;
        const char* name;
        const char* tooltip;
    } tabs[] = {
        {c.Label10, "GPS Tracking System", "GPS Tracking System (Ctrl+1)"},
        {c.Label3, "IP Configuration", "IP Configuration (Ctrl+2)"},
        {c.Label5, "Trace Address", "Trace Address (Ctrl+3)"},
        {c.Label4, "Ping Address", "Ping Address (Ctrl+4)"},
    };
    // clang-format on
    ASSERT_EQ(list->childCount(), 4);
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface* tab = list->child(i);
        EXPECT_EQ(tab->object(), tabs[i].area) << i;
        EXPECT_EQ(tab->role(), QAccessible::PageTab) << i;
        EXPECT_EQ(tab->text(QAccessible::Name), QString::fromLatin1(tabs[i].name));
        EXPECT_EQ(tabs[i].area->toolTip(), QString::fromLatin1(tabs[i].tooltip));
        EXPECT_EQ(tab->text(QAccessible::Description), QString::fromLatin1(tabs[i].tooltip));
        EXPECT_TRUE(tab->state().selectable) << i;
    }
    const auto selected = [&] {
        std::vector<QObject*> on;
        for (int i = 0; i < list->childCount(); ++i) {
            if (list->child(i)->state().selected)
                on.push_back(list->child(i)->object());
        }
        return on;
    };
    EXPECT_EQ(selected(), std::vector<QObject*>{c.Label10}) << "the GPS page is in front at start";

    // Whichever way the page changes, the selection follows.
    const struct {
        const char* how;
        std::function<void()> act;
        QWidget* area;
    } switches[] = {
        {"click", [&] { test::Click(c.Label5); }, c.Label5},
        {"Ctrl+2", [&] { QTest::keyClick(&form, Qt::Key_2, Qt::ControlModifier); }, c.Label3},
        {"link", [&] { QTest::mouseClick(c.Label17, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }, c.Label10},
        {"click", [&] { test::Click(c.Label4); }, c.Label4},
    };
    for (const auto& s : switches) {
        s.act();
        EXPECT_EQ(selected(), std::vector<QObject*>{s.area}) << s.how;
    }
}

TEST_F(ScreenReader, TheMapIsAnImageThatSaysWhatIsPlotted)
{
    QAccessibleInterface* map = QAccessible::queryAccessibleInterface(c.Picture1);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->role(), QAccessible::Graphic);
    EXPECT_EQ(map->text(QAccessible::Name), QStringLiteral("World Map"));
    EXPECT_EQ(map->text(QAccessible::Description), QStringLiteral("Crosshair at latitude 0\u00b0, longitude 0\u00b0."));
    // clang-format off
    const struct {
        const char* latitude;
        const char* longitude;
        const char* described;
    } plots[] = {
        {"45N", "90W", "Crosshair at latitude 45\u00b0 N, longitude 90\u00b0 W."},
        {"-13", "180", "Crosshair at latitude 13\u00b0 S, longitude 180\u00b0 E."},
        {"90S", "180W", "Crosshair at latitude 90\u00b0 S, longitude 180\u00b0 W."},  // the edge pixels
    };
    // clang-format on
    for (const auto& p : plots) {
        test::TypeInto(c.Text1, QString::fromLatin1(p.latitude));
        test::TypeInto(c.Text2, QString::fromLatin1(p.longitude));
        test::Click(c.styleButton1);
        EXPECT_EQ(map->text(QAccessible::Description), QString::fromUtf8(p.described)) << p.latitude;
    }
}

}  // namespace
}  // namespace quorvane
