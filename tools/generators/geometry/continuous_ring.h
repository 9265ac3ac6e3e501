#pragma once
// Rings of the atlas in one piece across the ±180° meridian.

#include "generators/geometry/topojson.h"

namespace quorvane::pictures {

// A ring that crosses the ±180° meridian jumps a full turn in longitude there;
// made continuous, its crossing edge is short again and the ring may reach past
// ±180°. `turns` gets the full turns added to each position (0, ±360...).
Ring ContinuousRing(const Ring& ring, std::vector<double>* turns = nullptr);

// A continuous ring that goes round a pole ends a full turn from its start;
// this closes it over that pole (the south one when most of it lies south).
// Other rings come back as they are.
Ring ClosedOverPole(const Ring& continuous);

}  // namespace quorvane::pictures
