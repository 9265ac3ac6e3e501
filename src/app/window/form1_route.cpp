// The traced route on the GPS page's map: a trace's output collected as it
// arrives, its hops located when it ends, shown on request and kept as JSON.
#include "app/console/command_text.h"
#include "app/console/saved_name.h"
#include "app/map/map_picture.h"
#include "app/map/route/locate_hops.h"
#include "app/output_box/output_box_menu.h"
#include "app/window/form1.h"
#include "controls/command_runner/read_output.h"
#include "locator/locator_error.h"
#include "platform/event_boundary.h"

#include <algorithm>
#include <utility>

namespace quorvane {

bool Form1::HasRoute() const
{
    return std::any_of(tracedRoute_.hops.begin(), tracedRoute_.hops.end(),
                       [](const route::LocatedHop& h) { return h.place; });
}

void Form1::ClearRoute()
{
    tracedRoute_ = {};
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
    tracedRoute_ = {};
    const QString output = std::exchange(tracedOutput_, QString());
    try {
        route::RouteRecord traced;
        traced.hops = route::LocateTrace(output, databasePath_);
        // The versions of the data that placed the hops, read with them.
        traced.data = ReadDataSets(databasePath_);
        traced.target = run_ ? TypedWords(run_->typed).value(0) : QString();
        traced.finished = QDateTime::currentDateTime();
        tracedRoute_ = std::move(traced);
    } catch (const LocatorError&) {
        // No database to place the hops with: no route, as for a trace without answers.
    }
}

void Form1::ShowRouteOnMap()
{
    // The switch empties the Trace box; the hops were located when the trace ended.
    ShowPage(Page::Gps);
    c_.Picture1->SetRoute(route::LayOutRoute(tracedRoute_.hops));
}

void Form1::SaveRouteAsJson()
{
    if (tracedRoute_.hops.empty() || !traceMenu_)
        return;
    const QString name = ProposedFileName(QStringLiteral("route"), tracedRoute_.target, tracedRoute_.finished,
                                          QStringLiteral("json"));
    const QString path = traceMenu_->AskPath(name, tr("JSON files (*.json);;All files (*)"));
    if (path.isEmpty())
        return;
    const QString failure = route::SaveRouteJson(path, tracedRoute_);
    if (!failure.isEmpty())
        traceMenu_->Report(tr("The route could not be saved to %1:\n%2").arg(path, failure));
}

}  // namespace quorvane
