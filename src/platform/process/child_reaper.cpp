#include "platform/process/child_reaper.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <sys/wait.h>
#include <vector>

namespace quorvane {

namespace {

std::vector<pid_t>& Pending()
{
    static std::vector<pid_t> pids;
    return pids;
}

void ReapExited()
{
    auto& pids = Pending();
    pids.erase(std::remove_if(pids.begin(), pids.end(),
                              [](pid_t pid) {
                                  pid_t r;
                                  do
                                      r = ::waitpid(pid, nullptr, WNOHANG);
                                  while (r < 0 && errno == EINTR);
                                  return r != 0;  // collected, or not ours to collect
                              }),
               pids.end());
}

}  // namespace

void ReapLater(pid_t pid)
{
    // The timer belongs to the application object, so it goes with it.
    static QPointer<QTimer> timer;
    Pending().push_back(pid);
    if (!timer) {
        QCoreApplication* app = QCoreApplication::instance();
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
