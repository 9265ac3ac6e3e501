/*
 * Keeps a process-wide list of children awaiting collection and polls it every 50 ms from a timer
 * owned by the application object, stopping the timer once the list is empty. ReapLater appends a
 * child and restarts the timer; each tick collects the exited children first and only then runs
 * their callbacks.
 */
#include "platform/process/child_reaper.h"

#include "platform/event_boundary.h"
#include "platform/process/spawn.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <vector>

namespace quorvane {

namespace {

struct Awaited {
    pid_t pid;
    QPointer<QObject> context;
    std::function<void(int)> onExit;
};

std::vector<Awaited>& Pending()
{
    static std::vector<Awaited> children;
    return children;
}

void ReapExited()
{
    // Taken out of the list before any callback runs: a callback may hand over another child.
    std::vector<std::pair<Awaited, int>> collected;
    auto& pending = Pending();
    for (auto it = pending.begin(); it != pending.end();) {
        if (const std::optional<int> code = TryWait(it->pid)) {
            collected.emplace_back(std::move(*it), *code);
            it = pending.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [child, code] : collected)
        if (child.onExit && child.context)
            AtEventBoundary([&] { child.onExit(code); });
}

}  // namespace

void ReapLater(pid_t pid)
{
    ReapLater(pid, nullptr, {});
}

void ReapLater(pid_t pid, QObject* context, std::function<void(int exitCode)> onExit)
{
    // The timer belongs to the application object, so it goes with it.
    static QPointer<QTimer> timer;
    Pending().push_back({pid, context, std::move(onExit)});
    if (!timer) {
        QCoreApplication* app = QCoreApplication::instance();
        // Without an application object the child stays in the list with no timer polling it until
        // a later call finds one.
        if (!app)
            return;
        timer = new QTimer(app);
        timer->setInterval(50);
        QObject::connect(timer, &QTimer::timeout, timer, [] {
            ReapExited();
            if (Pending().empty())
                timer->stop();
        });
    }
    timer->start();
}

int ChildrenAwaitingReap()
{
    return static_cast<int>(Pending().size());
}

}  // namespace quorvane
