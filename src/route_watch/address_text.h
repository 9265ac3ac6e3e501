#pragma once

#include <string_view>

namespace quorvane {

// Whether `text` is a numeric IPv4 address (four parts 0..255, no leading zeros) or an IPv6
// address in any textual form without a zone: what inet_ntop writes, and no more.
bool IsAddressText(std::string_view text);

}  // namespace quorvane
