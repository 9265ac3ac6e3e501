#pragma once
// Collects children that are still running when we are done with them, without
// ever blocking: they are looked at again from a timer until they have exited.

#include <sys/types.h>

namespace quorvane {

void ReapLater(pid_t pid);

// Children handed to ReapLater and not collected yet.
int ChildrenAwaitingReap();

}  // namespace quorvane
