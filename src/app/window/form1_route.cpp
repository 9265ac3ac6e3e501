// The traced route on the GPS page's map: a trace's output collected as it
// arrives, its hops located when it ends, shown on request and kept as JSON.
#include "app/console/command_text.h"
#include "app/console/saved_name.h"
#include "app/map/map_picture.h"
#include "app/map/route/locate_hops.h"
#include "app/output_box/output_box_menu.h"
#include "app/route_watch_window/route_watch_model.h"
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

namespace {

std::vector<route::HopLoss> RouteLossOf(const RouteWatchWindow& watch)
{
    std::vector<route::HopLoss> losses;
    for (const HopRow& hop : watch.Model().Statistics().Hops()) {
        if (const std::optional<double> lost = hop.statistics.LostPercent())
            losses.push_back({hop.ttl, QString::fromStdString(hop.lastAddress), *lost});
    }
    return losses;
}

}  // namespace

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
    RouteWatchSettings settings{*host, c_.ReadOutput1->ToolsDirectory(), databasePath_};
    ReadWatchTiming(settings);
    auto* watch = new RouteWatchWindow(std::move(settings), this);
    watch->setAttribute(Qt::WA_DeleteOnClose);
    routeWatch_ = watch;
    // The map's markers show the loss while the window is open.
    connect(watch, &RouteWatchWindow::Refreshed, this,
            [this, watch] { AtEventBoundary([&] { c_.Picture1->SetRouteLoss(RouteLossOf(*watch)); }); });
    connect(watch, &RouteWatchWindow::Closed, this,
            [this] { AtEventBoundary([this] { c_.Picture1->SetRouteLoss({}); }); });
    watch->show();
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
    const QString name =
        ProposedFileName(QStringLiteral("route"), tracedRoute_.target, tracedRoute_.finished, QStringLiteral("json"));
    const QString path = traceMenu_->AskPath(name, tr("JSON files (*.json);;All files (*)"));
    if (path.isEmpty())
        return;
    const QString failure = route::SaveRouteJson(path, tracedRoute_);
    if (!failure.isEmpty())
        traceMenu_->Report(tr("The route could not be saved to %1:\n%2").arg(path, failure));
}

}  // namespace quorvane
