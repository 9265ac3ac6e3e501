#pragma once
// Dotted address text to the number the range table is keyed by.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvane {

// The number at the start of an address part: blanks, an optional sign, decimal digits;
// anything else ends it, and a part without digits reads 0.
double ReadAddressPart(QStringView part);
double ReadAddressPart(std::string_view part);

// a × 16777216 + b × 65536 + c × 256 + d in double precision, for a text with exactly three dots
// (counted with CharCount, so more than 32767 of them throw OverflowError); nullopt otherwise.
// Parts outside 0..255 are taken as they are.
std::optional<double> AddressNumber(const QString& address);
std::optional<double> AddressNumber(std::string_view address);

// n as a key of the table when it is an integer in 0..4294967295; other numbers match nothing.
std::optional<uint32_t> AddressKey(double n);

}  // namespace quorvane
