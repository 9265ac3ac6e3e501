#pragma once
// 16- and 32-bit integer arithmetic that fails loudly instead of wrapping,
// and the two conversions from floating point the controls use. Header-only,
// so that every library (the locator included) uses it without linking Qt.

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace quorvane {

// A 16- or 32-bit result left its range, or a division by zero.
class OverflowError : public std::runtime_error {
public:
    explicit OverflowError(const std::string& what) : std::runtime_error(what) {}
};

namespace checked_detail {

template <typename T>
constexpr const char* kWidthName = sizeof(T) == 1 ? "8 bits"
    : sizeof(T) == 2                              ? "16 bits"
                                                  : "32 bits";

template <typename T>
constexpr T Narrow(int64_t v)
{
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
        throw OverflowError(std::string("Overflow: ") + std::to_string(v) + " does not fit in " + kWidthName<T>);
    return static_cast<T>(v);
}

template <typename T>
constexpr T Divide(T a, T b)
{
    if (b == 0)
        throw OverflowError("Division by zero");
    return Narrow<T>(static_cast<int64_t>(a) / b);  // C++ division truncates toward zero
}

}  // namespace checked_detail

// Narrowing: throws OverflowError when v does not fit.
constexpr uint8_t ToByte(int64_t v)
{
    return checked_detail::Narrow<uint8_t>(v);
}
constexpr int16_t ToInt16(int64_t v)
{
    return checked_detail::Narrow<int16_t>(v);
}
constexpr int32_t ToInt32(int64_t v)
{
    return checked_detail::Narrow<int32_t>(v);
}

constexpr int16_t Add16(int16_t a, int16_t b)
{
    return ToInt16(int64_t{a} + b);
}
constexpr int16_t Sub16(int16_t a, int16_t b)
{
    return ToInt16(int64_t{a} - b);
}
constexpr int16_t Mul16(int16_t a, int16_t b)
{
    return ToInt16(int64_t{a} * b);
}
constexpr int16_t Neg16(int16_t a)
{
    return ToInt16(-int64_t{a});
}
constexpr int16_t Div16(int16_t a, int16_t b)
{
    return checked_detail::Divide<int16_t>(a, b);
}  // toward zero

constexpr int32_t Add32(int32_t a, int32_t b)
{
    return ToInt32(int64_t{a} + b);
}
constexpr int32_t Sub32(int32_t a, int32_t b)
{
    return ToInt32(int64_t{a} - b);
}
constexpr int32_t Mul32(int32_t a, int32_t b)
{
    return ToInt32(int64_t{a} * b);
}
constexpr int32_t Neg32(int32_t a)
{
    return ToInt32(-int64_t{a});
}
constexpr int32_t Div32(int32_t a, int32_t b)
{
    return checked_detail::Divide<int32_t>(a, b);
}  // toward zero

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline double RoundHalfEven(double v)
{
    // nearbyint follows the current rounding mode, which is to-nearest-even
    // unless someone changed it; do it by hand so nothing can.
    if (!std::isfinite(v))
        return v;
    const double f = std::floor(v);
    const double diff = v - f;
    if (diff < 0.5)
        return f;
    if (diff > 0.5)
        return f + 1.0;
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

namespace checked_detail {

template <typename T>
T RoundTo(double v)
{
    const double r = RoundHalfEven(v);
    if (!std::isfinite(r) || r < static_cast<double>(std::numeric_limits<T>::min())
        || r > static_cast<double>(std::numeric_limits<T>::max()))
        throw OverflowError(std::string("Overflow: ") + std::to_string(v) + " does not fit in " + kWidthName<T>);
    return static_cast<T>(r);
}

}  // namespace checked_detail

// RoundHalfEven, then narrowed; NaN, infinities and out-of-range values throw.
inline int16_t RoundToInt16(double v)
{
    return checked_detail::RoundTo<int16_t>(v);
}
inline int32_t RoundToInt32(double v)
{
    return checked_detail::RoundTo<int32_t>(v);
}

}  // namespace quorvane
