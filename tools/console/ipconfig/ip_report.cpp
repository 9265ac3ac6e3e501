/*
 * Lays out a MachineConfig as lines of ipconfig-style text. Each field is a label padded with a
 * dotted leader to a fixed width, followed by its value, and further values of a multi-value field
 * are aligned under the first one. FormatIpReport writes the machine block and the per-interface
 * details only in the full form. Both forms list IPv4 addresses and masks, IPv6 addresses and
 * gateways through AddAddresses.
 */
#include "console/ipconfig/ip_report.h"

#include "console/ipconfig/kernel_inventory.h"

namespace quorvane::tools {
namespace {

// Labels are padded out to this column, so a label of 33 characters or more gets no leader at all.
constexpr size_t kLabelWidth = 33;
const std::string kIndent = "   ";

// "Host name . . . . : value", dots on even columns so that every leader lines up.
std::string Leader(const std::string& label)
{
    std::string text = label;
    // Padding starts where the label ends and puts a dot on each even column and a space on each
    // odd one. For example, "MTU" ends at column 3, so its leader starts " ." and the dots line up
    // with those of every other label.
    for (size_t column = text.size(); column < kLabelWidth; ++column)
        text += column % 2 == 0 ? '.' : ' ';
    return kIndent + text + " : ";
}

void AddField(std::vector<std::string>& lines, const std::string& label, const std::vector<std::string>& values)
{
    // A field with no values prints nothing, not even its label, so empty gateway or DNS lists
    // disappear from the report.
    if (values.empty())
        return;
    lines.push_back(Leader(label) + values.front());
    // The indent, the label width and the 3 characters of " : " add up to column 39, which places
    // continuation values under the first value.
    const std::string continuation(kIndent.size() + kLabelWidth + 3, ' ');
    for (size_t i = 1; i < values.size(); ++i)
        lines.push_back(continuation + values[i]);
}

void AddField(std::vector<std::string>& lines, const std::string& label, const std::string& value)
{
    AddField(lines, label, std::vector<std::string>{value});
}

std::string Joined(const std::vector<std::string>& items, const std::string& separator)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : separator) + item;
    return text;
}

void AddAddresses(std::vector<std::string>& lines, const InterfaceInfo& info)
{
    std::vector<std::string> ipv6;
    for (const InterfaceAddress& address : info.addresses) {
        if (address.isIPv6) {
            // The prefix length and any notes are added, e.g. an address with prefix 64 and notes
            // "a" and "b" reads "addr/64 (a, b)".
            std::string text = address.address + "/" + std::to_string(address.prefixLength);
            if (!address.notes.empty())
                text += " (" + Joined(address.notes, ", ") + ")";
            ipv6.push_back(text);
        } else {
            // Each IPv4 address is printed at once together with its mask, so several IPv4
            // addresses come out as address and mask pairs. IPv6 addresses are collected and
            // printed afterwards as one field.
            AddField(lines, "IPv4 address", address.address);
            AddField(lines, "Subnet mask", SubnetMask(address.prefixLength));
        }
    }
    AddField(lines, "IPv6 address", ipv6);
    AddField(lines, "Default gateway", info.gateways);
}

}  // namespace

std::vector<std::string> FormatIpReport(const MachineConfig& config, bool full)
{
    std::vector<std::string> lines = {"", "IP configuration of this machine", ""};
    if (full) {
        AddField(lines, "Host name", config.hostName.empty() ? "unknown" : config.hostName);
        AddField(lines, "DNS domain", config.domain.empty() ? "(none)" : config.domain);
        AddField(lines, "DNS search list",
                 config.searchList.empty() ? std::vector<std::string>{"(none)"} : config.searchList);
        AddField(lines, "DNS servers",
                 config.dnsServers.empty() ? std::vector<std::string>{"(none)"} : config.dnsServers);
        AddField(lines, "Resolver configuration", config.resolverSource.empty() ? "unknown" : config.resolverSource);
        AddField(lines, "IP routing enabled", config.ipRouting);
        lines.push_back("");
    }
    for (const InterfaceInfo& info : config.interfaces) {
        lines.push_back(info.kind + " interface " + info.name + ":");
        lines.push_back("");
        if (full) {
            AddField(lines, "Description", info.description);
            AddField(lines, "Physical address", info.physicalAddress.empty() ? "none" : info.physicalAddress);
            AddField(lines, "State", info.state);
            AddField(lines, "MTU", info.mtu ? std::to_string(*info.mtu) : "unknown");
            AddField(lines, "DHCP", info.dhcp);
        } else if (!info.up) {
            AddField(lines, "State", info.state);
        }
        AddAddresses(lines, info);
        if (full)
            AddField(lines, "DNS servers", info.dnsServers);
        // In the short form, an up interface with no addresses gets an explicit "none", so its
        // block is not left empty.
        if (!full && info.up && info.addresses.empty())
            AddField(lines, "IP addresses", "none");
        lines.push_back("");
    }
    return lines;
}

}  // namespace quorvane::tools
