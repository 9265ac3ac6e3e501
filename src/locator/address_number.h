#pragma once
// Dotted address text (UTF-8) to the number the range table is keyed by. No Qt: the command-line
// locator uses these alone. address_text.h has the same for QString.

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvane {

// Length of text minus its length once every occurrence of substring (left to right, without
// overlap, case-sensitive) is removed; 0 for an empty substring. Throws OverflowError above 32767.
int16_t CharCount(std::string_view text, std::string_view substring);

// The number at the start of an address part: blanks, an optional sign, decimal digits;
// anything else ends it, and a part without digits reads 0.
double ReadAddressPart(std::string_view part);

// a × 16777216 + b × 65536 + c × 256 + d in double precision, for a text with exactly three dots
// (counted with CharCount, so more than 32767 of them throw OverflowError); nullopt otherwise.
// Parts outside 0..255 are taken as they are.
std::optional<double> AddressNumber(std::string_view address);

// n as a key of the table when it is an integer in 0..4294967295; other numbers match nothing.
std::optional<uint32_t> AddressKey(double n);

}  // namespace quorvane
