// The window's lenient address reader: dotted text to the number the range table is keyed by.

#include "fuzz_check.h"
#include "locator/address_number.h"
#include "locator/address_text.h"
#include "locator/ip_address.h"
#include "platform/checked.h"

#include <cmath>
#include <cstring>

using namespace quorvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const double part = ReadAddressPart(text);
    FUZZ_CHECK(!std::isnan(part));
    FUZZ_CHECK(std::isinf(part) || part == std::trunc(part));
    FUZZ_CHECK(ReadAddressPart(QString::fromUtf8(text.data(), static_cast<qsizetype>(size))) == part);

    int dots = -1;  // -1: more than CharCount can count
    try {
        dots = CharCount(text, ".");
    } catch (const OverflowError&) {
    }
    std::optional<double> n;
    try {
        n = AddressNumber(text);
    } catch (const OverflowError&) {
        FUZZ_CHECK(dots == -1);
        return 0;
    }
    FUZZ_CHECK(dots != -1);
    FUZZ_CHECK(n.has_value() == (dots == 3));
    // The UTF-16 reader sees the same dots, blanks, signs and digits.
    FUZZ_CHECK(AddressNumber(QString::fromUtf8(text.data(), static_cast<qsizetype>(size))) == n);
    if (n) {
        FUZZ_CHECK(!std::isnan(*n));
        if (const auto key = AddressKey(*n))
            FUZZ_CHECK(static_cast<double>(*key) == *n);
        else
            FUZZ_CHECK(!(*n >= 0 && *n <= 4294967295.0 && *n == std::trunc(*n)));
    }
    // What the strict reader takes, the lenient one reads as the same number.
    if (const auto strict = ParseIpv4(text))
        FUZZ_CHECK(n && AddressKey(*n) == strict);

    // An address formatted and read back is the same number.
    if (size >= 4) {
        uint32_t k;
        std::memcpy(&k, data, 4);
        const std::string formatted = FormatIpv4(k);
        const auto back = AddressNumber(formatted);
        FUZZ_CHECK(back && AddressKey(*back) == k);
    }
    return 0;
}
