#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quorvane::tools {

struct InterfaceAddress {
    std::string address;
    int prefixLength = 0;
    bool isIPv6 = false;
    bool leased = false;  // the kernel holds it for a limited lifetime
    std::vector<std::string> notes;  // "link-local", "temporary", "deprecated", "tentative"
};

struct InterfaceInfo {
    std::string name;
    int index = 0;
    std::string kind;  // "Ethernet", "Loopback", "Wireless"...
    std::string description;
    std::string physicalAddress;  // empty: the interface has none
    std::string state;
    bool up = false;
    std::optional<int> mtu;
    std::vector<InterfaceAddress> addresses;
    std::vector<std::string> gateways;
    bool gatewayFromDhcp = false;  // an IPv4 default route installed by a DHCP client
    std::string dhcp = "unknown";
    std::vector<std::string> dnsServers;  // only where the system names servers per interface
};

struct MachineConfig {
    std::string hostName;
    std::string domain;
    std::vector<std::string> searchList;
    std::vector<std::string> dnsServers;
    std::string resolverSource;
    std::string ipRouting;
    std::vector<InterfaceInfo> interfaces;
};

}  // namespace quorvane::tools
