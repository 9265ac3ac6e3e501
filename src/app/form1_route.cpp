// Output a person can keep, and the traced route on the GPS page's map: the
// output boxes' menus, locating a finished trace's hops, showing them.
#include "app/form1.h"
#include "app/map_picture.h"
#include "app/output_box.h"
#include "app/output_box_menu.h"
#include "app/route/locate_hops.h"
#include "locator/locator_error.h"
#include "platform/widget/event_boundary.h"

#include <QMenu>

#include <algorithm>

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

bool Form1::HasRoute() const
{
    return std::any_of(routeHops_.begin(), routeHops_.end(), [](const route::LocatedHop& h) { return h.place; });
}

void Form1::ClearRoute()
{
    routeHops_.clear();
    c_.Picture1->SetRoute({});
}

void Form1::OnComplete()
{
    if (runTool_ != ConsoleTool::Trace)
        return;
    routeHops_.clear();
    try {
        routeHops_ = route::LocateTrace(c_.Text7->Text(), databasePath_);
    } catch (const LocatorError&) {
        // No database to place the hops with: no route, as for a trace without answers.
    }
}

void Form1::ShowRouteOnMap()
{
    // The switch empties the Trace box; the hops were copied when the trace ended.
    ShowPage(Page::Gps);
    c_.Picture1->SetRoute(route::LayOutRoute(routeHops_));
}

}  // namespace quorvane
