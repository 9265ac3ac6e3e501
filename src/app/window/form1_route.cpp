// The traced route on the GPS page's map: a trace's output collected as it
// arrives, its hops located when it ends, shown on request.
#include "app/map/map_picture.h"
#include "app/map/route/locate_hops.h"
#include "app/route_watch_window/route_watch_window.h"
#include "app/window/form1.h"
#include "controls/command_runner/read_output.h"
#include "locator/locator_error.h"
#include "platform/event_boundary.h"

#include <QLineEdit>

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

RouteWatchWindow* Form1::RouteWatch() const
{
    return routeWatch_;
}

void Form1::WatchRoute()
{
    const std::optional<QString> host = WatchableHost(c_.Text6->text());
    if (!host)
        return;
    if (routeWatch_)
        routeWatch_->close();
    // The probe sits beside the tools the runner puts on PATH.
    auto* watch = new RouteWatchWindow({*host, c_.ReadOutput1->ToolsDirectory(), databasePath_}, this);
    watch->setAttribute(Qt::WA_DeleteOnClose);
    routeWatch_ = watch;
    watch->show();
}

void Form1::ShowRouteOnMap()
{
    // The switch empties the Trace box; the hops were located when the trace ended.
    ShowPage(Page::Gps);
    c_.Picture1->SetRoute(route::LayOutRoute(routeHops_));
}

}  // namespace quorvane
