#pragma once
// Every Qt event, timer and signal handler of a control ends here: a failure
// ends the handler at the failing step and the program goes on. Nothing may
// escape into Qt's event loop.

#include <exception>

namespace quorvane {

template <typename Fn>
void AtEventBoundary(Fn&& fn) noexcept
{
    try {
        fn();
    } catch (...) {
        // Nothing to report to: a control's handler has no caller to tell, and
        // the host's view of the control is what the failed step left.
    }
}

}  // namespace quorvane
