/*
 * Decides whether text is a numeric IPv4 or IPv6 address by hand parsing, with no library call. A
 * colon anywhere selects IPv6. IPv4 reads exactly four dotted decimal parts. IPv6 splits once at
 * the only "::", reads the colon-separated hex groups on each side, and allows a dotted IPv4 tail
 * only at the very end.
 */
#include "route_watch/address_text.h"

#include <cstddef>

namespace quorvane {
namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsIpv4(std::string_view text)
{
    int parts = 0;
    while (true) {
        size_t length = 0;
        while (length < text.size() && IsDigit(text[length]))
            ++length;
        if (length == 0 || length > 3 || (length > 1 && text[0] == '0'))
            return false;
        int value = 0;
        for (size_t i = 0; i < length; ++i)
            value = value * 10 + (text[i] - '0');
        if (value > 255)
            return false;
        ++parts;
        text.remove_prefix(length);
        if (text.empty())
            return parts == 4;
        if (text.front() != '.' || parts == 4)
            return false;
        text.remove_prefix(1);
    }
}

// Groups of 1..4 hex digits between colons; `groups` counts them, a dotted tail as two.
bool ReadIpv6Groups(std::string_view text, bool mayEndInIpv4, int& groups)
{
    // Empty text counts as zero groups, which is how an empty side of "::" reads, as in "::1".
    groups = 0;
    if (text.empty())
        return true;
    while (true) {
        const size_t colon = text.find(':');
        const std::string_view group = text.substr(0, colon);
        if (colon == std::string_view::npos && mayEndInIpv4 && group.find('.') != std::string_view::npos) {
            groups += 2;
            return IsIpv4(group);
        }
        if (group.empty() || group.size() > 4)
            return false;
        for (char c : group)
            if (!IsHexDigit(c))
                return false;
        ++groups;
        if (colon == std::string_view::npos)
            return true;
        text.remove_prefix(colon + 1);
    }
}

bool IsIpv6(std::string_view text)
{
    const size_t gap = text.find("::");
    int groups = 0;
    // Without a gap, exactly eight groups are required.
    if (gap == std::string_view::npos)
        return ReadIpv6Groups(text, true, groups) && groups == 8;
    const std::string_view head = text.substr(0, gap);
    const std::string_view tail = text.substr(gap + 2);
    // find returns the first "::", so in "1::2::3" the tail "2::3" still holds another one and is
    // rejected.
    if (tail.find("::") != std::string_view::npos)
        return false;
    // The head may not end in IPv4 text. At most seven explicit groups leave at least one for the
    // gap, so "::" alone, with 0 + 0, passes, while eight groups around a gap fail.
    int headGroups = 0;
    int tailGroups = 0;
    // The gap stands for at least one group.
    return ReadIpv6Groups(head, false, headGroups) && ReadIpv6Groups(tail, true, tailGroups)
        && headGroups + tailGroups <= 7;
}

}  // namespace

bool IsAddressText(std::string_view text)
{
    // 45 characters is the longest accepted text; longer input is rejected before any parsing.
    if (text.empty() || text.size() > 45)
        return false;
    return text.find(':') == std::string_view::npos ? IsIpv4(text) : IsIpv6(text);
}

}  // namespace quorvane
