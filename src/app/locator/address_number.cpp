/*
 * Reads dotted address text as a number in double precision. AddressNumber checks for exactly
 * three dots, Combine splits at them, and ReadPart reads the leading number of each part.
 * AddressKey then decides whether that number can key the table.
 */
#include "app/locator/address_number.h"

#include "app/locator/char_count.h"

#include <array>
#include <cmath>

namespace quorvane {

namespace {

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
    // Digits add up in a double, so a long part does not wrap: "300" reads as 300 and is weighted
    // as it stands.
    for (; p != end && *p >= '0' && *p <= '9'; ++p)
        value = value * 10.0 + static_cast<double>(*p - '0');
    return sign * value;
}

// Splits at the three dots (the caller has counted them) and combines the parts.
template <typename Char>
double Combine(const Char* p, const Char* end)
{
    std::array<double, 4> parts{};
    for (int i = 0; i < 4; ++i) {
        const Char* dot = p;
        while (dot != end && *dot != '.')
            ++dot;
        parts[i] = ReadPart(p, dot);
        // The fourth part runs to the end of the text, because no dot follows it.
        p = dot == end ? end : dot + 1;
    }
    double n = parts[0] * 16777216.0;
    n = parts[1] * 65536.0 + n;
    n = parts[2] * 256.0 + n;
    return parts[3] + n;
}

}  // namespace

double ReadAddressPart(QStringView part)
{
    return ReadPart(part.utf16(), part.utf16() + part.size());
}

double ReadAddressPart(std::string_view part)
{
    return ReadPart(part.data(), part.data() + part.size());
}

std::optional<double> AddressNumber(const QString& address)
{
    if (CharCount(address, QStringLiteral(".")) != 3)
        return std::nullopt;
    return Combine(address.utf16(), address.utf16() + address.size());
}

std::optional<double> AddressNumber(std::string_view address)
{
    if (CharCount(address, ".") != 3)
        return std::nullopt;
    return Combine(address.data(), address.data() + address.size());
}

std::optional<uint32_t> AddressKey(double n)
{
    // Written as a negation so that NaN, which fails every comparison, is rejected as well; 1.5
    // fails the floor test.
    if (!(n >= 0.0 && n <= 4294967295.0) || std::floor(n) != n)
        return std::nullopt;
    return static_cast<uint32_t>(n);
}

}  // namespace quorvane
