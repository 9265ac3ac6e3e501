#pragma once
// 16- and 32-bit integer arithmetic that fails loudly instead of wrapping,
// and the two conversions from floating point the controls use.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace quorvane {

// A 16- or 32-bit result left its range, or a division by zero.
class OverflowError : public std::runtime_error {
public:
    explicit OverflowError(const std::string& what) : std::runtime_error(what) {}
};

// Narrowing: throws OverflowError when v does not fit.
uint8_t ToByte(int64_t v);
int16_t ToInt16(int64_t v);
int32_t ToInt32(int64_t v);

int16_t Add16(int16_t a, int16_t b);
int16_t Sub16(int16_t a, int16_t b);
int16_t Mul16(int16_t a, int16_t b);
int16_t Neg16(int16_t a);
int16_t Div16(int16_t a, int16_t b);  // truncates toward zero

int32_t Add32(int32_t a, int32_t b);
int32_t Sub32(int32_t a, int32_t b);
int32_t Mul32(int32_t a, int32_t b);
int32_t Neg32(int32_t a);
int32_t Div32(int32_t a, int32_t b);  // truncates toward zero

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double RoundHalfEven(double v);
// RoundHalfEven, then narrowed; NaN, infinities and out-of-range values throw.
int16_t RoundToInt16(double v);
int32_t RoundToInt32(double v);

}  // namespace quorvane
