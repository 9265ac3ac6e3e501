/*
 * Resolves host text, either a name or an address, to one numeric address through getaddrinfo. It
 * also records whether the user typed an address, so that DescribeTarget can show either the
 * address alone or the name followed by the address in brackets.
 */
#include "console/common/host_lookup.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace quorvane::tools {

std::optional<ResolvedHost> ResolveHost(const std::string& host, AddressFamily family)
{
    if (host.empty())
        return std::nullopt;
    addrinfo hints{};
    hints.ai_family = family == AddressFamily::IPv4 ? AF_INET : family == AddressFamily::IPv6 ? AF_INET6 : AF_UNSPEC;
    // Fixing a socket type stops getaddrinfo from listing the same address once for each socket
    // type.
    hints.ai_socktype = SOCK_RAW;
    addrinfo* list = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &list) != 0 || list == nullptr)
        return std::nullopt;

    std::optional<ResolvedHost> result;
    // The loop stops at the first IPv4 or IPv6 entry that inet_ntop can format; entries of other
    // families are skipped.
    for (const addrinfo* entry = list; entry != nullptr && !result; entry = entry->ai_next) {
        char text[INET6_ADDRSTRLEN] = {};
        if (entry->ai_family == AF_INET) {
            const auto* in = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
            if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text))
                result = ResolvedHost{text, false, false};
        } else if (entry->ai_family == AF_INET6) {
            const auto* in6 = reinterpret_cast<const sockaddr_in6*>(entry->ai_addr);
            if (inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof text))
                result = ResolvedHost{text, true, false};
        }
    }
    // The list is freed here, and result keeps only the copied address text.
    freeaddrinfo(list);

    if (result) {
        // The probe buffer is sized for the larger IPv6 form. Its bytes are never used; only
        // whether the typed text parses as an address matters.
        unsigned char probe[sizeof(in6_addr)];
        result->typedAsAddress =
            inet_pton(AF_INET, host.c_str(), probe) == 1 || inet_pton(AF_INET6, host.c_str(), probe) == 1;
    }
    return result;
}

std::string DescribeTarget(const std::string& host, const ResolvedHost& resolved)
{
    if (resolved.typedAsAddress)
        return resolved.address;
    return host + " [" + resolved.address + "]";
}

}  // namespace quorvane::tools
