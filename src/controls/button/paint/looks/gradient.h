#pragma once
// Vertical gradients of the shaded looks: row i of a face H rows high is
// shifted by -(span / H) * i, the step taken in single precision and the
// product rounded to the nearest integer, halves to even (span 25 over
// H = 50 gives 0, -1, -2, -2 for rows 1 to 4).

#include <cstdint>

namespace quorvane {

int32_t GradientShift(int32_t span, int32_t height, int32_t row);

}  // namespace quorvane
