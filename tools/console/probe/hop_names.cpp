/*
 * Turns a hop's textual address into its reverse-lookup name and caches the result per address in
 * HopNames, so an address that shows up round after round is resolved only once. Failed lookups
 * and names that IsProbeName rejects are cached as empty strings, so they are not retried either.
 */
#include "console/probe/hop_names.h"

#include "route_watch/probe_line.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace quorvane::tools {
namespace {

std::string LookUp(const std::string& address)
{
    sockaddr_storage socketAddress{};
    socklen_t size = 0;
    auto* in = reinterpret_cast<sockaddr_in*>(&socketAddress);
    auto* in6 = reinterpret_cast<sockaddr_in6*>(&socketAddress);
    // The text is tried as IPv4 first, then as IPv6; text that is neither gives an empty name
    // without any lookup.
    if (inet_pton(AF_INET, address.c_str(), &in->sin_addr) == 1) {
        in->sin_family = AF_INET;
        size = sizeof *in;
    } else if (inet_pton(AF_INET6, address.c_str(), &in6->sin6_addr) == 1) {
        in6->sin6_family = AF_INET6;
        size = sizeof *in6;
    } else {
        return "";
    }
    char name[NI_MAXHOST] = {};
    // NI_NAMEREQD makes getnameinfo fail instead of returning the numeric address when there is no
    // name.
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&socketAddress), size, name, sizeof name, nullptr, 0, NI_NAMEREQD)
        != 0)
        return "";
    return IsProbeName(name) ? name : "";
}

}  // namespace

const std::string& HopNames::NameOf(const std::string& address)
{
    auto known = known_.find(address);
    if (known == known_.end())
        known = known_.emplace(address, LookUp(address)).first;
    return known->second;
}

}  // namespace quorvane::tools
