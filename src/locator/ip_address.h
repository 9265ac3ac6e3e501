#pragma once
// Addresses as the command line and the library take them: IPv4 strictly (four decimal parts
// 0..255, leading zeros allowed, nothing else) and IPv6 in every textual form. The window keeps
// its own lenient reader (address_number.h).

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// A 128-bit address as two halves, so comparison is numeric order.
struct Ipv6Number {
    uint64_t hi = 0;
    uint64_t lo = 0;
    friend auto operator<=>(const Ipv6Number&, const Ipv6Number&) = default;
};

struct IpAddress {
    bool v6 = false;
    uint32_t v4 = 0;  // when !v6
    Ipv6Number number;  // when v6
    friend bool operator==(const IpAddress&, const IpAddress&) = default;
};

std::optional<uint32_t> ParseIpv4(std::string_view text);
// Compressed, full or with a dotted IPv4 tail; a zone id (%eth0) is accepted and ignored.
std::optional<Ipv6Number> ParseIpv6(std::string_view text);
// Either family. An IPv4-mapped IPv6 address (::ffff:a.b.c.d) comes back as IPv4.
std::optional<IpAddress> ParseAddress(std::string_view text);

std::string FormatIpv4(uint32_t address);
// The canonical text: lower case, zeros of the longest run (of two groups or more) compressed.
std::string FormatIpv6(Ipv6Number address);
std::string FormatAddress(const IpAddress& address);

// Big-endian bytes, so that byte order is numeric order (the key form of the IPv6 tables).
void Ipv6Bytes(Ipv6Number address, unsigned char out[16]);
Ipv6Number Ipv6FromBytes(const unsigned char bytes[16]);

}  // namespace quorvane
