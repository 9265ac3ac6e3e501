/*
 * Checked narrowing and arithmetic: every operation widens to int64, computes there, then narrows
 * back through a range test that throws OverflowError instead of wrapping. Conversions from double
 * round with RoundHalfEven first and then face the same range test.
 */
#include "platform/checked.h"

#include <cmath>
#include <limits>

namespace quorvane {

namespace {

template <typename T>
T Narrow(int64_t v, const char* type)
{
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
        throw OverflowError(std::string("Overflow: ") + std::to_string(v) + " does not fit in " + type);
    return static_cast<T>(v);
}

template <typename T>
T Divide(T a, T b, const char* type)
{
    if (b == 0)
        throw OverflowError("Division by zero");
    // The int64 quotient is still narrowed because one quotient does overflow: -32768 / -1 gives
    // 32768, which Div16 rejects.
    return Narrow<T>(static_cast<int64_t>(a) / b, type);  // C++ division truncates toward zero
}

template <typename T>
T RoundTo(double v, const char* type)
{
    // Rounds before the range test, so 32767.4 gives 32767 while 32767.5 rounds to 32768 and
    // throws; NaN and infinities fail the isfinite test.
    const double r = RoundHalfEven(v);
    if (!std::isfinite(r) || r < static_cast<double>(std::numeric_limits<T>::min())
        || r > static_cast<double>(std::numeric_limits<T>::max()))
        throw OverflowError(std::string("Overflow: ") + std::to_string(v) + " does not fit in " + type);
    return static_cast<T>(r);
}

}  // namespace

// The range is 0..255, so both -1 and 256 throw.
uint8_t ToByte(int64_t v) { return Narrow<uint8_t>(v, "8 bits"); }
int16_t ToInt16(int64_t v) { return Narrow<int16_t>(v, "16 bits"); }
int32_t ToInt32(int64_t v) { return Narrow<int32_t>(v, "32 bits"); }

int16_t Add16(int16_t a, int16_t b) { return ToInt16(int64_t{a} + b); }
int16_t Sub16(int16_t a, int16_t b) { return ToInt16(int64_t{a} - b); }
int16_t Mul16(int16_t a, int16_t b) { return ToInt16(int64_t{a} * b); }
int16_t Neg16(int16_t a) { return ToInt16(-int64_t{a}); }
int16_t Div16(int16_t a, int16_t b) { return Divide<int16_t>(a, b, "16 bits"); }

int32_t Add32(int32_t a, int32_t b) { return ToInt32(int64_t{a} + b); }
int32_t Sub32(int32_t a, int32_t b) { return ToInt32(int64_t{a} - b); }
int32_t Mul32(int32_t a, int32_t b) { return ToInt32(int64_t{a} * b); }
int32_t Neg32(int32_t a) { return ToInt32(-int64_t{a}); }
int32_t Div32(int32_t a, int32_t b) { return Divide<int32_t>(a, b, "32 bits"); }

double RoundHalfEven(double v)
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
    // An exact half goes to whichever neighbour is even: for -2.5 the floor is -3, fmod(-3, 2) is
    // -1, so the result is -2.
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

int16_t RoundToInt16(double v) { return RoundTo<int16_t>(v, "16 bits"); }
int32_t RoundToInt32(double v) { return RoundTo<int32_t>(v, "32 bits"); }

}  // namespace quorvane
