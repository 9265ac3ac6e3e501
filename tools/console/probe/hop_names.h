#pragma once

#include <map>
#include <string>

namespace quorvane::tools {

// The names of hop addresses, each looked up once: a route shows the same hops round after round.
class HopNames {
public:
    // Empty when the address has no name, or none that a probe line can carry.
    const std::string& NameOf(const std::string& address);

private:
    std::map<std::string, std::string> known_;
};

}  // namespace quorvane::tools
