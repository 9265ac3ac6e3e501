// The traced route on the GPS page's map: locating a finished trace's hops,
// showing them.
#include "app/map/map_picture.h"
#include "app/map/route/locate_hops.h"
#include "app/output_box/output_box.h"
#include "app/window/form1.h"
#include "locator/locator_error.h"

#include <algorithm>

namespace quorvane {

bool Form1::HasRoute() const
{
    return std::any_of(routeHops_.begin(), routeHops_.end(), [](const route::LocatedHop& h) { return h.place; });
}

void Form1::ClearRoute()
{
    routeHops_.clear();
    c_.Picture1->SetRoute({});
}

void Form1::KeepTracedRoute()
{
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
