#pragma once
// The text of data/ATTRIBUTION, compiled in so that the data's credit travels with every binary.

namespace quorvane {

const char* AttributionText();

}  // namespace quorvane
