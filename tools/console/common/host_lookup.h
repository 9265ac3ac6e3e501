#pragma once

#include <optional>
#include <string>

namespace quorvane::tools {

enum class AddressFamily { Any, IPv4, IPv6 };

struct ResolvedHost {
    std::string address;  // numeric form, handed to the system tool so it does not resolve again
    bool isIPv6 = false;
    bool typedAsAddress = false;
};

// The first address the resolver gives for `host` in `family`; nothing when it does not resolve.
std::optional<ResolvedHost> ResolveHost(const std::string& host, AddressFamily family);

// "name [address]" for a typed name, the address alone for a typed address.
std::string DescribeTarget(const std::string& host, const ResolvedHost& resolved);

}  // namespace quorvane::tools
