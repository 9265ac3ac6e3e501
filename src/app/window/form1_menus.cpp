// The output boxes' menus: output a person can keep, and the traced route
// shown or watched from the Trace box, or kept as JSON.
#include "app/console/saved_name.h"
#include "app/output_box/output_box.h"
#include "app/output_box/output_box_menu.h"
#include "app/route_watch_window/route_watch_window.h"
#include "app/window/form1.h"
#include "platform/event_boundary.h"

#include <QLineEdit>
#include <QMenu>

namespace quorvane {

QString Form1::ProposedName(const OutputBox* box) const
{
    const auto run = boxRuns_.find(box);
    // A page switch empties a box without a run: what it held is gone.
    if (run == boxRuns_.end() || box->Text().isEmpty())
        return {};
    return ProposedFileName(ToolName(run->second.tool), run->second.typed, run->second.started);
}

void Form1::InstallOutputBoxMenus()
{
    for (OutputBox* box : c_.OutputBoxes()) {
        OutputBoxMenuHooks hooks;
        // The whole text, also the part the screen has not caught up with yet.
        hooks.text = [box] { return box->Text(); };
        hooks.proposedName = [this, box] { return ProposedName(box); };
        if (box == c_.Text7) {
            hooks.extend = [this](QMenu& menu) {
                QAction* show = menu.addAction(tr("Show Route on Map"), this,
                                               [this] { AtEventBoundary([this] { ShowRouteOnMap(); }); });
                show->setEnabled(HasRoute());
                QAction* save = menu.addAction(tr("Save Route As &JSON\u2026"), this,
                                               [this] { AtEventBoundary([this] { SaveRouteAsJson(); }); });
                save->setEnabled(!tracedRoute_.hops.empty());
                QAction* watch =
                    menu.addAction(tr("Watch Route…"), this, [this] { AtEventBoundary([this] { WatchRoute(); }); });
                watch->setEnabled(WatchableHost(c_.Text6->text()).has_value());
            };
        }
        OutputBoxMenu* menu = InstallOutputBoxMenu(box, std::move(hooks));
        if (box == c_.Text7)
            traceMenu_ = menu;
    }
}

}  // namespace quorvane
