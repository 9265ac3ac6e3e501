#pragma once

#include <sys/types.h>

namespace quorvane::tools {

// SIGINT and SIGTERM do not end the tool at once: they are passed on to the
// running child and recorded, so the tool can finish its report and end.
void InstallStopHandlers();
bool StopRequested();
int StopSignal();  // the signal that asked to stop, 0 when none did
int StopWakeFd();  // becomes readable, and stays so, once a stop is requested
void ForwardStopTo(pid_t pid);  // 0: no child to pass the signal to

// Sleeps up to `milliseconds`; false when a stop was requested.
bool SleepUnlessStopped(int milliseconds);

}  // namespace quorvane::tools
