#pragma once

#include "console/ipconfig/machine_config.h"

#include <string>
#include <vector>

namespace quorvane::tools {

// The report, one string per line: the machine block (full report only), then
// a block per interface; the short form keeps addresses, masks and gateways.
std::vector<std::string> FormatIpReport(const MachineConfig& config, bool full);

}  // namespace quorvane::tools
