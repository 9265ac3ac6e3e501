/*
 * Resolves a host name with getaddrinfo after converting it to its ASCII form. It keeps the first
 * IPv4 entry and the first IPv6 entry, and returns the IPv4 one when both exist. Every failure
 * comes back as a message rather than an exception.
 */
#include "app/locator_page/system_resolver.h"

#include <QUrl>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <memory>
#include <netdb.h>
#include <sys/socket.h>

namespace quorvane {

namespace {

QString LookupError(int code)
{
    // EAI_SYSTEM means the reason is in errno, so it is read here before another call can change
    // it.
    if (code == EAI_SYSTEM)
        return QString::fromLocal8Bit(std::strerror(errno));
    return QString::fromLocal8Bit(gai_strerror(code));
}

}  // namespace

NameLookupResult ResolveWithSystem(const QString& name)
{
    const QByteArray ascii = QUrl::toAce(name);
    // toAce gives an empty array for an empty name or one it cannot convert.
    if (ascii.isEmpty())
        return {std::nullopt, QStringLiteral("not a valid host name")};
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;  // one entry per address, not one per socket type
    addrinfo* found = nullptr;
    if (const int code = getaddrinfo(ascii.constData(), nullptr, &hints, &found); code != 0)
        return {std::nullopt, LookupError(code)};
    // From here the list is freed on every return.
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owned(found, freeaddrinfo);
    std::optional<IpAddress> v4, v6;
    for (const addrinfo* at = found; at; at = at->ai_next) {
        // Each family keeps only its first entry. The IPv4 preference is applied after the loop,
        // so a list that starts with IPv6 still yields its IPv4 address.
        if (at->ai_family == AF_INET && !v4) {
            const auto* in = reinterpret_cast<const sockaddr_in*>(at->ai_addr);
            // ntohl turns the network-order field into the host-order integer that IpAddress
            // holds.
            v4 = IpAddress{false, ntohl(in->sin_addr.s_addr), {}};
        } else if (at->ai_family == AF_INET6 && !v6) {
            const auto* in6 = reinterpret_cast<const sockaddr_in6*>(at->ai_addr);
            v6 = IpAddress{true, 0, Ipv6FromBytes(in6->sin6_addr.s6_addr)};
        }
    }
    if (v4)
        return {v4, {}};
    if (v6)
        return {v6, {}};
    return {std::nullopt, QStringLiteral("no IPv4 or IPv6 address")};
}

}  // namespace quorvane
