#pragma once

#include "console/ipconfig/machine_config.h"

#include <string>
#include <vector>

namespace quorvane::tools {

// Every interface of /sys/class/net with what the kernel says of it: link
// attributes from /sys, addresses and default routes from rtnetlink.
std::vector<InterfaceInfo> ReadKernelInterfaces();

// "255.255.254.0" for 23.
std::string SubnetMask(int prefixLength);

}  // namespace quorvane::tools
