/*
 * Computes a gradient row's shade shift: span over height divided in float, then scaled by the row
 * in double and rounded.
 */
#include "controls/button/paint/looks/gradient.h"

#include "platform/checked.h"

namespace quorvane {

int32_t GradientShift(int32_t span, int32_t height, int32_t row)
{
    const float step = static_cast<float>(span) / static_cast<float>(height);
    return RoundToInt32(-static_cast<double>(step) * row);
}

}  // namespace quorvane
