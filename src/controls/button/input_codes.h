#pragma once
// The mouse button numbers and painted states the button's input handling
// works with.

#include <cstdint>

namespace quorvane {

constexpr int16_t kNoButton = 0;
constexpr int16_t kLeftButton = 1;
constexpr int16_t kRightButton = 2;

constexpr uint8_t kLookUp = 0;
constexpr uint8_t kLookDown = 2;

}  // namespace quorvane
