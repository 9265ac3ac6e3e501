#include "app/button_looks.h"

namespace quorvane {

std::unique_ptr<ButtonRenderer> MakeButtonRenderer()
{
    // The looks are not built yet: the buttons lay out and paint nothing.
    return nullptr;
}

}  // namespace quorvane
