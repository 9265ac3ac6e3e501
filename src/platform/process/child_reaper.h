#pragma once
// Collects children that are still running when we are done with them, without
// ever blocking: they are looked at again from a timer until they have exited.

#include <QObject>

#include <functional>
#include <sys/types.h>

namespace quorvane {

void ReapLater(pid_t pid);

// As above, and once the child is collected hands its exit code (or 128 + the signal
// that ended it) to onExit, unless context has gone by then.
void ReapLater(pid_t pid, QObject* context, std::function<void(int exitCode)> onExit);

// Children handed to ReapLater and not collected yet.
int ChildrenAwaitingReap();

}  // namespace quorvane
