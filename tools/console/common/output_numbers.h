#pragma once
// Numbers read from the system tools' output, which may hold anything: out-of-range digits read
// as nothing rather than as a wrapped value.

#include <optional>
#include <string_view>

namespace quorvane::tools {

// The number at the start of text (after blanks; an optional sign, then digits); nothing when
// there are no digits or the value does not fit an int.
std::optional<int> LeadingInt(std::string_view text);

// A time such as "0.045": digits with at most one dot, finite; nothing otherwise.
std::optional<double> Milliseconds(std::string_view text);

// Whole milliseconds for display: rounded down, and held to what a long long can show.
long long WholeMilliseconds(double ms);

}  // namespace quorvane::tools
