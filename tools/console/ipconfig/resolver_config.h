#pragma once

#include <string>
#include <vector>

namespace quorvane::tools {

struct ResolverConfig {
    std::vector<std::string> nameServers;
    std::vector<std::string> searchList;
    std::string domain;
    std::string source;  // the file the servers were read from
};

ResolverConfig ParseResolvConf(const std::string& text);

// The servers the machine really asks: when /etc/resolv.conf names only the local
// stub of systemd-resolved, its upstream list is read instead. `root` prefixes
// every path (empty on a live system).
ResolverConfig LoadResolverConfig(const std::string& root);

}  // namespace quorvane::tools
