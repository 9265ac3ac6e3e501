#pragma once
// The address arithmetic once, for UTF-16 and for bytes (the characters that matter are ASCII in
// both).

#include <array>

namespace quorvane::address_parts {

template <typename Char>
double ReadPart(const Char* p, const Char* end)
{
    while (p != end && (*p == ' ' || *p == '\t'))
        ++p;
    double sign = 1.0;
    if (p != end && (*p == '+' || *p == '-')) {
        if (*p == '-')
            sign = -1.0;
        ++p;
    }
    double value = 0.0;
    for (; p != end && *p >= '0' && *p <= '9'; ++p)
        value = value * 10.0 + static_cast<double>(*p - '0');
    return sign * value;
}

// Splits at the dots (the caller has counted three) and combines the four parts.
template <typename Char>
double Combine(const Char* p, const Char* end)
{
    std::array<double, 4> parts{};
    for (double& part : parts) {
        const Char* dot = p;
        while (dot != end && *dot != '.')
            ++dot;
        part = ReadPart(p, dot);
        p = dot == end ? end : dot + 1;
    }
    double n = parts[0] * 16777216.0;
    n = parts[1] * 65536.0 + n;
    n = parts[2] * 256.0 + n;
    return parts[3] + n;
}

}  // namespace quorvane::address_parts
