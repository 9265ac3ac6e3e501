#pragma once
// Where the button reads the pointer from when it asks whether the pointer is
// over it. The screen's cursor by default; tests put in a probe of their own,
// since an offscreen platform has no cursor that follows simulated moves.

#include <QPoint>

namespace quorvane {

class PointerProbe {
public:
    virtual ~PointerProbe() = default;
    // The pointer in global coordinates.
    virtual QPoint CursorPos() const;
};

}  // namespace quorvane
