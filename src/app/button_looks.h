#pragma once
// The renderer every button of the window is made with.

#include "controls/button/button_renderer.h"

#include <memory>

namespace quorvane {

std::unique_ptr<ButtonRenderer> MakeButtonRenderer();

}  // namespace quorvane
