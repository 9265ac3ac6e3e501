// The output boxes' menus: output a person can keep, and the traced route
// shown or watched from the Trace box.
#include "app/output_box/output_box.h"
#include "app/output_box/output_box_menu.h"
#include "app/route_watch_window/route_watch_window.h"
#include "app/window/form1.h"
#include "platform/event_boundary.h"

#include <QLineEdit>
#include <QMenu>

namespace quorvane {

void Form1::InstallOutputBoxMenus()
{
    for (OutputBox* box : c_.OutputBoxes()) {
        OutputBoxMenuHooks hooks;
        // The whole text, also the part the screen has not caught up with yet.
        hooks.text = [box] { return box->Text(); };
        if (box == c_.Text7) {
            hooks.extend = [this](QMenu& menu) {
                QAction* show = menu.addAction(tr("Show Route on Map"), this,
                                               [this] { AtEventBoundary([this] { ShowRouteOnMap(); }); });
                show->setEnabled(HasRoute());
                QAction* watch = menu.addAction(tr("Watch Route…"), this,
                                                [this] { AtEventBoundary([this] { WatchRoute(); }); });
                watch->setEnabled(WatchableHost(c_.Text6->text()).has_value());
            };
        }
        InstallOutputBoxMenu(box, std::move(hooks));
    }
}

}  // namespace quorvane
