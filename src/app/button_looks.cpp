#include "app/button_looks.h"

namespace quorvane {

std::unique_ptr<ButtonRenderer> MakeButtonRenderer()
{
    // The looks of each button type are not in yet: the base renderer draws the face.
    return nullptr;
}

}  // namespace quorvane
