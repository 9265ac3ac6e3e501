// The output boxes' menus: output a person can keep, and the traced route
// shown from the Trace box.
#include "app/output_box/output_box.h"
#include "app/output_box/output_box_menu.h"
#include "app/window/form1.h"
#include "platform/event_boundary.h"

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
            };
        }
        InstallOutputBoxMenu(box, std::move(hooks));
    }
}

}  // namespace quorvane
