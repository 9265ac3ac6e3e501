// The traced route on the GPS page's map: a trace's output collected as it
// arrives, its hops located when it ends, shown on request.
#include "app/map/map_picture.h"
#include "app/map/route/locate_hops.h"
#include "app/window/form1.h"
#include "controls/command_runner/read_output.h"
#include "locator/locator_error.h"
#include "platform/event_boundary.h"

#include <algorithm>
#include <utility>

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

void Form1::CollectTracedOutput()
{
    connect(c_.ReadOutput1, &ReadOutput::GotChunk, this, [this](QString& chunk, bool&) {
        AtEventBoundary([&] {
            if (runTool_ == ConsoleTool::Trace)
                tracedOutput_ += chunk;
        });
    });
}

void Form1::KeepTracedRoute()
{
    routeHops_.clear();
    try {
        routeHops_ = route::LocateTrace(std::exchange(tracedOutput_, QString()), databasePath_);
    } catch (const LocatorError&) {
        // No database to place the hops with: no route, as for a trace without answers.
    }
}

void Form1::ShowRouteOnMap()
{
    // The switch empties the Trace box; the hops were located when the trace ended.
    ShowPage(Page::Gps);
    c_.Picture1->SetRoute(route::LayOutRoute(routeHops_));
}

}  // namespace quorvane
