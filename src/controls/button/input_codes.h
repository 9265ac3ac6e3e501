#pragma once
// The mouse button numbers the button's input handling works with.

#include <cstdint>

namespace quorvane {

constexpr int16_t kNoButton = 0;
constexpr int16_t kLeftButton = 1;
constexpr int16_t kRightButton = 2;

}  // namespace quorvane
