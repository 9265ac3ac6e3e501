#pragma once

#include "console/ipconfig/machine_config.h"

#include <string>

namespace quorvane::tools {

// Whether the interface's IPv4 configuration came from DHCP, said only on
// evidence the system leaves behind: "yes (...)", "no" for loopback, otherwise
// "unknown". Also fills per-interface DNS servers where the network daemons
// record them. `root` prefixes every path (empty on a live system).
void AddDhcpEvidence(InterfaceInfo& info, const std::string& root);

}  // namespace quorvane::tools
