/*
 * Checks what accessibility clients see of a GroupBox: a Grouping role, a name that is the host's
 * display name until a caption is set and then the caption without its & marker, the child widget
 * as its one accessible child, and a disabled state that follows SetEnabled.
 */
#include "controls/group_frame/group_box.h"
#include "tests/support/recording_site.h"

#include <QAccessible>
#include <QWidget>

#include <gtest/gtest.h>

using namespace quorvane;

TEST(GroupBoxAccessible, GroupingNamedByItsCaptionHoldingItsControls)
{
    RecordingSite site(QStringLiteral("GroupBox3"));
    QWidget window;
    auto* frame = new GroupBox(&site, &window);
    frame->InitNew();
    auto* inside = new QWidget(frame);
    (void)inside;

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(frame);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Grouping);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("GroupBox3"));
    frame->SetCaption(QStringLiteral("&Ping"));
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Ping"));
    EXPECT_EQ(iface->childCount(), 1);
    frame->SetEnabled(false);
    EXPECT_TRUE(iface->state().disabled);
}
