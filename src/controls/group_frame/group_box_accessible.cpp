/*
 * Gives GroupBox a Qt accessibility interface with the Grouping role. Its accessible name is the
 * caption as it is drawn, with the access-key prefix applied the hidden way. Every other text
 * query falls through to QAccessibleWidget.
 */
#include "controls/group_frame/group_box_accessible.h"

#include "controls/group_frame/group_box.h"
#include "platform/surface/text.h"
#include "platform/widget/accessible_factory.h"

#include <QAccessibleWidget>

namespace quorvane {

namespace {

class GroupBoxAccessible : public QAccessibleWidget {
public:
    explicit GroupBoxAccessible(GroupBox* frame) : QAccessibleWidget(frame, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override
    {
        // The name is worked out from Caption() on each query, so a caption change shows without
        // registering again.
        if (t == QAccessible::Name)
            return ApplyPrefix(static_cast<GroupBox*>(widget())->Caption(), kTextHidePrefix).shown;
        return QAccessibleWidget::text(t);
    }
};

}  // namespace

void InstallGroupBoxAccessibility()
{
    InstallAccessible<GroupBox, GroupBoxAccessible>();
}

}  // namespace quorvane
