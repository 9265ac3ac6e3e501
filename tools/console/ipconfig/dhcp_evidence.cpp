/*
 * Decides from files left by the network daemons under root whether an interface got its IPv4
 * configuration from DHCP, and which DNS servers apply to it. AddDhcpEvidence reads the
 * systemd-networkd, systemd-resolved and NetworkManager state files named by the interface index.
 * It then tries the evidence sources in a fixed order and writes a "yes (...)" reason for the
 * first one that matches. A missing file reads as empty text, so that source simply finds nothing.
 */
#include "console/ipconfig/dhcp_evidence.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quorvane::tools {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const std::string& path)
{
    // When the file cannot be opened, nothing is inserted and the returned string is empty.
    std::ifstream file(path);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// Values of "KEY=a b c" lines of a daemon's state file.
std::vector<std::string> KeyValues(const std::string& text, const std::string& key)
{
    std::vector<std::string> values;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Only lines that begin exactly with the key followed by "=" count. For example, "DNS=a b"
        // with key DNS gives "a" and "b", and each further matching line adds its own words.
        if (!line.starts_with(key + "="))
            continue;
        std::istringstream words(line.substr(key.size() + 1));
        for (std::string word; words >> word;)
            values.push_back(word);
    }
    return values;
}

bool HasIPv4(const InterfaceInfo& info, const std::string& address)
{
    for (const InterfaceAddress& own : info.addresses)
        if (!own.isIPv6 && own.address == address)
            return true;
    return false;
}

// A dhclient lease for this interface that holds one of its current addresses;
// an old lease of an address long gone proves nothing.
bool HasDhclientLease(const InterfaceInfo& info, const std::string& root)
{
    // Both dhclient lease directories are searched. A missing directory sets error and yields an
    // empty iteration rather than throwing.
    for (const char* dir : {"/var/lib/dhcp", "/var/lib/dhclient"}) {
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(root + dir, error)) {
            if (entry.path().extension() != ".leases")
                continue;
            std::istringstream lines(ReadText(entry.path().string()));
            bool ours = false;
            for (std::string line; std::getline(lines, line);) {
                std::istringstream words(line);
                std::string keyword, value;
                words >> keyword >> value;
                // Each line is read as a keyword and its first value. "lease" opens a new block
                // and forgets the interface, and `interface "eth0";` marks the block as belonging
                // to this interface. "fixed-address x;" counts only inside such a block, and only
                // when x is one of the interface's current IPv4 addresses.
                if (keyword == "lease")
                    ours = false;
                else if (keyword == "interface")
                    ours = value == "\"" + info.name + "\";";
                else if (keyword == "fixed-address" && ours && !value.empty() && value.back() == ';'
                         && HasIPv4(info, value.substr(0, value.size() - 1)))
                    return true;
            }
        }
    }
    return false;
}

}  // namespace

void AddDhcpEvidence(InterfaceInfo& info, const std::string& root)
{
    const std::string index = std::to_string(info.index);
    const std::string networkdLinks = ReadText(root + "/run/systemd/netif/links/" + index);
    const std::string resolvedLink = ReadText(root + "/run/systemd/resolve/netif/" + index);
    const std::string managerDevice = ReadText(root + "/run/NetworkManager/devices/" + index);

    info.dnsServers = KeyValues(resolvedLink, "SERVERS");
    // The systemd-resolved list is preferred. The networkd DNS line is used only when resolved
    // records no servers.
    if (info.dnsServers.empty())
        info.dnsServers = KeyValues(networkdLinks, "DNS");

    bool leasedAddress = false;
    // Any IPv4 address marked as leased counts. IPv6 addresses are skipped because the verdict is
    // about IPv4.
    for (const InterfaceAddress& address : info.addresses)
        leasedAddress = leasedAddress || (!address.isIPv6 && address.leased);

    // The checks run from the strongest evidence to the weakest, and the first match sets the
    // text. For example, an interface with both a networkd lease file and a dhclient lease is
    // reported as held by systemd-networkd.
    if (info.kind == "Loopback")
        info.dhcp = "no";
    else if (fs::exists(root + "/run/systemd/netif/leases/" + index))
        info.dhcp = "yes (lease held by systemd-networkd)";
    else if (managerDevice.find("[dhcp4]") != std::string::npos)
        info.dhcp = "yes (lease held by NetworkManager)";
    else if (HasDhclientLease(info, root))
        info.dhcp = "yes (lease held by dhclient)";
    else if (info.gatewayFromDhcp)
        info.dhcp = "yes (default route set by a DHCP client)";
    else if (leasedAddress)
        info.dhcp = "yes (IPv4 address held for a lease time)";
    else
        info.dhcp = "unknown";
}

}  // namespace quorvane::tools
