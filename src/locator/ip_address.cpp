/*
 * Parses and prints IPv4 and IPv6 text, and converts IPv6 numbers to and from big-endian bytes.
 * ParseIpv4 folds four decimal parts into one 32-bit value. ParseIpv6 strips a zone id and
 * collects up to eight hex groups, a dotted tail counting as two. It then spreads them around the
 * "::" gap into two 64-bit halves. ParseAddress picks the family by whether a colon is present,
 * and FormatIpv6 finds the longest zero run to print as "::".
 */
#include "locator/ip_address.h"

#include <array>
#include <cstdio>

namespace quorvane {

namespace {

// The value of one hex digit in either case, or -1 for any other character.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<uint32_t> ParseIpv4(std::string_view text)
{
    uint32_t address = 0;
    size_t at = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (at == text.size() || text[at] != '.')
                return std::nullopt;
            ++at;
        }
        const size_t start = at;
        uint32_t value = 0;
        // Checking after each digit stops an overlong part early and keeps value from overflowing:
        // "0255" passes, while "256" fails at its third digit.
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
            value = value * 10 + static_cast<uint32_t>(text[at] - '0');
            if (value > 255)
                return std::nullopt;
        }
        if (at == start)
            return std::nullopt;
        address = address << 8 | value;
    }
    if (at != text.size())
        return std::nullopt;
    return address;
}

std::optional<Ipv6Number> ParseIpv6(std::string_view text)
{
    if (const size_t zone = text.find('%'); zone != std::string_view::npos) {
        // An interface name or number: anything printable, but something.
        const std::string_view id = text.substr(zone + 1);
        if (id.empty())
            return std::nullopt;
        for (const char c : id) {
            // Control characters, space, DEL and above, and a second '%' all reject the zone id.
            if (static_cast<unsigned char>(c) <= ' ' || static_cast<unsigned char>(c) >= 0x7f || c == '%')
                return std::nullopt;
        }
        text = text.substr(0, zone);
    }
    std::array<uint16_t, 8> groups{};
    int count = 0;
    int gap = -1;  // the group index where "::" stands
    size_t at = 0;
    if (text.starts_with("::")) {
        gap = 0;
        at = 2;
        // The bare "::" is the all-zero address.
        if (at == text.size())
            return Ipv6Number{};
    } else if (text.starts_with(":")) {
        return std::nullopt;
    }
    for (;;) {
        if (count == 8)
            return std::nullopt;
        // A dotted tail: the last 32 bits.
        const size_t fieldEnd = text.find(':', at);
        const std::string_view field = text.substr(at, fieldEnd == std::string_view::npos ? text.npos : fieldEnd - at);
        // Only the last field may be dotted, and it needs two free groups, so count > 6 fails.
        if (fieldEnd == std::string_view::npos && field.find('.') != std::string_view::npos) {
            const std::optional<uint32_t> v4 = ParseIpv4(field);
            if (!v4 || count > 6)
                return std::nullopt;
            groups[static_cast<size_t>(count++)] = static_cast<uint16_t>(*v4 >> 16);
            groups[static_cast<size_t>(count++)] = static_cast<uint16_t>(*v4 & 0xFFFF);
            break;
        }
        // Each field has one to four hex digits; an empty field comes from three colons in a row.
        if (field.empty() || field.size() > 4)
            return std::nullopt;
        uint32_t value = 0;
        for (const char c : field) {
            const int d = HexDigit(c);
            if (d < 0)
                return std::nullopt;
            value = value << 4 | static_cast<uint32_t>(d);
        }
        groups[static_cast<size_t>(count++)] = static_cast<uint16_t>(value);
        if (fieldEnd == std::string_view::npos)
            break;
        at = fieldEnd + 1;
        if (at < text.size() && text[at] == ':') {
            if (gap >= 0)
                return std::nullopt;
            // gap records how many groups came before the "::", so the expansion below knows where
            // the zeros go.
            gap = count;
            ++at;
            if (at == text.size())
                break;
        } else if (at == text.size()) {
            return std::nullopt;  // a single trailing colon
        }
    }
    // Without "::", all eight groups must be present; with it, at least one zero group must be
    // filled in.
    if (gap < 0 ? count != 8 : count > 7)
        return std::nullopt;
    std::array<uint16_t, 8> full{};
    const int zeros = 8 - count;
    // For example, "1::2" gives groups {1, 2}, gap 1 and zeros 6, so the 2 lands at position 7.
    for (int i = 0, out = 0; i < count; ++i, ++out) {
        if (i == gap)
            out += zeros;
        full[static_cast<size_t>(out)] = groups[static_cast<size_t>(i)];
    }
    Ipv6Number n;
    for (int i = 0; i < 4; ++i) {
        n.hi = n.hi << 16 | full[static_cast<size_t>(i)];
        n.lo = n.lo << 16 | full[static_cast<size_t>(i + 4)];
    }
    return n;
}

std::optional<IpAddress> ParseAddress(std::string_view text)
{
    if (text.find(':') == std::string_view::npos) {
        if (const std::optional<uint32_t> v4 = ParseIpv4(text))
            return IpAddress{false, *v4, {}};
        return std::nullopt;
    }
    const std::optional<Ipv6Number> v6 = ParseIpv6(text);
    if (!v6)
        return std::nullopt;
    // An address whose hi is zero and whose lo has 0xFFFF in its upper 32 bits is IPv4-mapped;
    // lo's low 32 bits are the IPv4 address.
    if (v6->hi == 0 && (v6->lo >> 32) == 0xFFFF)
        return IpAddress{false, static_cast<uint32_t>(v6->lo), {}};
    return IpAddress{true, 0, *v6};
}

std::string FormatIpv4(uint32_t a)
{
    char text[16];
    const int n = std::snprintf(text, sizeof text, "%u.%u.%u.%u", a >> 24, (a >> 16) & 255, (a >> 8) & 255, a & 255);
    return {text, static_cast<size_t>(n)};
}

std::string FormatIpv6(Ipv6Number address)
{
    std::array<uint16_t, 8> g{};
    for (int i = 0; i < 4; ++i) {
        g[static_cast<size_t>(i)] = static_cast<uint16_t>(address.hi >> (48 - 16 * i));
        g[static_cast<size_t>(i + 4)] = static_cast<uint16_t>(address.lo >> (48 - 16 * i));
    }
    // Because > is strict, only runs of two or more replace the start value, and on equal lengths
    // the earlier run is kept.
    int bestAt = -1, bestLength = 1;  // a single zero group is not compressed
    for (int i = 0; i < 8;) {
        if (g[static_cast<size_t>(i)] != 0) {
            ++i;
            continue;
        }
        int j = i;
        while (j < 8 && g[static_cast<size_t>(j)] == 0)
            ++j;
        if (j - i > bestLength) {
            bestAt = i;
            bestLength = j - i;
        }
        i = j;
    }
    std::string text;
    char group[8];
    for (int i = 0; i < 8; ++i) {
        if (i == bestAt) {
            text += "::";
            // Skips the rest of the zero run; the next group sees the trailing ':' and adds no
            // separator.
            i += bestLength - 1;
            continue;
        }
        if (!text.empty() && text.back() != ':')
            text += ':';
        const int n = std::snprintf(group, sizeof group, "%x", g[static_cast<size_t>(i)]);
        text.append(group, static_cast<size_t>(n));
    }
    return text;
}

std::string FormatAddress(const IpAddress& address)
{
    return address.v6 ? FormatIpv6(address.number) : FormatIpv4(address.v4);
}

void Ipv6Bytes(Ipv6Number address, unsigned char out[16])
{
    for (int i = 0; i < 8; ++i) {
        // Byte 0 is the top byte of hi and byte 15 the bottom byte of lo, so comparing the bytes
        // in order matches comparing the numbers.
        out[i] = static_cast<unsigned char>(address.hi >> (56 - 8 * i));
        out[i + 8] = static_cast<unsigned char>(address.lo >> (56 - 8 * i));
    }
}

Ipv6Number Ipv6FromBytes(const unsigned char bytes[16])
{
    Ipv6Number n;
    for (int i = 0; i < 8; ++i) {
        n.hi = n.hi << 8 | bytes[i];
        n.lo = n.lo << 8 | bytes[i + 8];
    }
    return n;
}

}  // namespace quorvane
