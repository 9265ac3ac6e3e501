// The command line's strict IPv4 reader and the IPv6 reader.

#include "fuzz_check.h"
#include "locator/ip_address.h"

#include <cstring>

using namespace quorvane;

namespace {

// Accepts only lowercase hex digits, colons and dots, so uppercase, blanks and brackets fail. An
// empty string passes.
bool Canonical(std::string_view text)
{
    return text.find_first_not_of("0123456789abcdef:.") == std::string_view::npos;
}

void CheckV6RoundTrip(Ipv6Number number)
{
    const std::string text = FormatIpv6(number);
    FUZZ_CHECK(Canonical(text));
    // Formatted text must read back to the same number, and the 16-byte form must as well.
    FUZZ_CHECK(ParseIpv6(text) == number);
    unsigned char bytes[16];
    Ipv6Bytes(number, bytes);
    FUZZ_CHECK(Ipv6FromBytes(bytes) == number);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const auto v4 = ParseIpv4(text);
    if (v4) {
        const std::string formatted = FormatIpv4(*v4);
        FUZZ_CHECK(ParseIpv4(formatted) == v4);
        // Every spelling the strict reader accepts is at least as long as the formatted one.
        FUZZ_CHECK(formatted.size() <= text.size());
    }
    const auto v6 = ParseIpv6(text);
    if (v6)
        CheckV6RoundTrip(*v6);

    const auto any = ParseAddress(text);
    // ParseAddress succeeds exactly when one of the two readers does.
    FUZZ_CHECK(any.has_value() == (v4 || v6));
    if (any) {
        if (v4)
            FUZZ_CHECK(!any->v6 && any->v4 == *v4);
        else if (any->v6)
            FUZZ_CHECK(any->number == *v6);
        else  // an IPv4-mapped IPv6 address
            FUZZ_CHECK(v6->hi == 0 && v6->lo >> 32 == 0xFFFF && (v6->lo & 0xFFFFFFFF) == any->v4);
        // Any address that was read, mapped ones included, must format and read back equal.
        FUZZ_CHECK(ParseAddress(FormatAddress(*any)) == any);
    }

    // Any 128-bit number formats and reads back.
    if (size >= 16)
        CheckV6RoundTrip(Ipv6FromBytes(data));
    return 0;
}
