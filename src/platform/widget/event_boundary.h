#pragma once
// Qt event handlers are where a failure stops: the handler ends at the
// failing step and the program goes on.

#include <exception>

namespace quorvane {

template <typename Fn>
void AtEventBoundary(Fn&& fn) noexcept
{
    try {
        fn();
    } catch (...) {
        // Nothing to report to: the frame has no error event, and the host's
        // view of the frame is unchanged.
    }
}

}  // namespace quorvane
