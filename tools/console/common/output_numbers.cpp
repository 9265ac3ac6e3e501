/*
 * Reads numbers out of a system tool's text output with range checks. LeadingInt reads integer
 * counts, Milliseconds reads timing fields, and WholeMilliseconds clamps a double before it is
 * shown as an integer.
 */
#include "console/common/output_numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace quorvane::tools {

std::optional<int> LeadingInt(std::string_view text)
{
    const size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(start);
    // from_chars does not accept a leading '+', so it is removed here. A '-' is left in place for
    // from_chars to read.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits that are out of range give result_out_of_range, so "99999999999" reads as nothing.
    if (error != std::errc() || end == text.data())
        return std::nullopt;
    return value;
}

std::optional<double> Milliseconds(std::string_view text)
{
    const size_t dot = text.find('.');
    // Refuses signs, exponents, letters, text with no digit such as ".", and a second dot before
    // strtod sees the text. For example, "1.2.3" and "1e5" both give nothing.
    if (text.find_first_not_of("0123456789.") != std::string_view::npos
        || text.find_first_of("0123456789") == std::string_view::npos
        || (dot != std::string_view::npos && text.find('.', dot + 1) != std::string_view::npos))
        return std::nullopt;
    const double ms = std::strtod(std::string(text).c_str(), nullptr);
    // A very long run of digits can still overflow to infinity, and that result is refused.
    if (!std::isfinite(ms))
        return std::nullopt;
    return ms;
}

long long WholeMilliseconds(double ms)
{
    // 2^63 as a double; anything at or past it, and NaN, shows as the largest value.
    constexpr double limit = 9223372036854775808.0;
    if (!(ms < limit))
        return std::numeric_limits<long long>::max();
    if (ms < -limit)
        return std::numeric_limits<long long>::min();
    // floor rounds down for negative values too, e.g. -0.5 gives -1 and 12.9 gives 12.
    return static_cast<long long>(std::floor(ms));
}

}  // namespace quorvane::tools
