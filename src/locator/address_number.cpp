/*
 * Counts substrings in UTF-8 text and turns four-part dotted text into the number the range table
 * is keyed by. The digit reading and part combining come from the address_parts templates, which
 * address_text.cpp shares.
 */
#include "locator/address_number.h"

#include "locator/address_parts.h"
#include "platform/checked.h"

#include <cmath>

namespace quorvane {

int16_t CharCount(std::string_view text, std::string_view substring)
{
    if (substring.empty())
        return 0;
    if (substring.size() == 1) {
        // The dot count of every address line in bulk: one pass, no search calls.
        int64_t count = 0;
        for (const char c : text)
            count += c == substring[0];
        return ToInt16(count);
    }
    int16_t removed = 0;
    for (size_t at = text.find(substring); at != std::string_view::npos;
         at = text.find(substring, at + substring.size()))
        removed = ToInt16(int64_t{removed} + static_cast<int64_t>(substring.size()));
    return removed;
}

double ReadAddressPart(std::string_view part)
{
    return address_parts::ReadPart(part.data(), part.data() + part.size());
}

std::optional<double> AddressNumber(std::string_view address)
{
    if (CharCount(address, ".") != 3)
        return std::nullopt;
    return address_parts::Combine(address.data(), address.data() + address.size());
}

std::optional<uint32_t> AddressKey(double n)
{
    // NaN fails both comparisons and is rejected. Negative, fractional and too-large values such
    // as -1, 1.5 and 4294967296 give nullopt.
    if (!(n >= 0.0 && n <= 4294967295.0) || std::floor(n) != n)
        return std::nullopt;
    return static_cast<uint32_t>(n);
}

}  // namespace quorvane
