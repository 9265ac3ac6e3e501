/*
 * Builds a list of network interfaces from the attribute files under /sys/class/net, then adds
 * addresses and default gateways to it from two rtnetlink dumps. ReadKernelInterfaces drives the
 * work. It reads each sysfs directory into an InterfaceInfo, sorts the list by kernel index, and
 * then builds an index-to-pointer map. The address and route callbacks use that map to attach what
 * they find. Because the map points into the vector, the vector must not grow or reorder once the
 * map exists. The per-interface helpers fall back to empty or generic text when a sysfs file is
 * missing.
 */
#include "console/ipconfig/kernel_inventory.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <linux/ethtool.h>
#include <linux/if_addr.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/sockios.h>
#include <map>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quorvane::tools {
namespace {

namespace fs = std::filesystem;

// Only the first line is read. A missing or unreadable file gives an empty string, which callers
// take as unknown; atoi of it gives 0.
std::string ReadSysValue(const fs::path& path)
{
    std::ifstream file(path);
    std::string value;
    std::getline(file, value);
    return value;
}

// Closes the descriptor when the scope ends, so every early return in the ioctl and netlink code
// releases the socket. A negative value from a failed socket call is kept but never closed, and
// copying is disabled so only one owner closes.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    int Get() const { return fd_; }

private:
    int fd_;
};

// Tries the ethtool driver-info ioctl first. If the socket, the ioctl or the returned name fails,
// it falls back to the last path part of the device/driver symlink in sysfs. If that link is also
// missing, the result is empty.
std::string DriverName(const std::string& interface)
{
    FileDescriptor sock(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (sock.Get() >= 0) {
        ethtool_drvinfo info{};
        info.cmd = ETHTOOL_GDRVINFO;
        ifreq request{};
        // Copying at most IFNAMSIZ - 1 bytes into the zeroed request keeps the name terminated;
        // longer names are cut.
        std::strncpy(request.ifr_name, interface.c_str(), IFNAMSIZ - 1);
        request.ifr_data = reinterpret_cast<char*>(&info);
        // The driver text is built with strnlen, so a name that fills the whole field without a
        // terminator is not read past its end.
        if (ioctl(sock.Get(), SIOCETHTOOL, &request) == 0 && info.driver[0] != '\0')
            return std::string(info.driver, strnlen(info.driver, sizeof info.driver));
    }
    std::error_code error;
    const fs::path driver = fs::read_symlink("/sys/class/net/" + interface + "/device/driver", error);
    return error ? std::string() : driver.filename().string();
}

// Type 772 is checked before anything else. Next, the sysfs marker directories (wireless or
// phy80211, bridge, bonding) decide the kind whatever the type number is. Only then does the
// switch map the remaining numbers, and anything unlisted becomes "Network".
std::string Kind(const fs::path& dir, int type)
{
    if (type == 772)
        return "Loopback";
    if (fs::exists(dir / "wireless") || fs::exists(dir / "phy80211"))
        return "Wireless";
    if (fs::exists(dir / "bridge"))
        return "Bridge";
    if (fs::exists(dir / "bonding"))
        return "Bond";
    switch (type) {
    case 1: return "Ethernet";
    case 32: return "InfiniBand";
    case 512: return "PPP";
    case 768:
    case 769:
    case 776:
    case 778:
    case 823:
    case 65534: return "Tunnel";
    default: return "Network";
    }
}

// Turns "aa:bb:cc:dd:ee:ff" into "AA-BB-CC-DD-EE-FF". An empty text, or one made only of '0' and
// ':' such as "00:00:00:00:00:00", gives an empty string, meaning no hardware address.
std::string PhysicalAddress(const std::string& colonText)
{
    if (colonText.empty() || colonText.find_first_not_of("0:") == std::string::npos)
        return {};
    std::string text = colonText;
    std::replace(text.begin(), text.end(), ':', '-');
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// The IFF_UP flag is checked first, so an interface that is administratively off reads "down
// (disabled)" whatever operstate says. For example, "unknown" with carrier "1" gives "up", while
// "dormant" is passed through as is.
std::string StateWords(const std::string& operstate, unsigned flags, const std::string& carrier)
{
    if (!(flags & IFF_UP))
        return "down (disabled)";
    // Drivers without link detection (loopback among them) report "unknown" but do carry traffic.
    if (operstate == "up" || (operstate == "unknown" && carrier == "1"))
        return "up";
    if (operstate == "down" || operstate == "lowerlayerdown")
        return "down (not connected)";
    return operstate.empty() ? "unknown" : operstate;
}

InterfaceInfo ReadSysInterface(const fs::path& dir)
{
    InterfaceInfo info;
    info.name = dir.filename().string();
    // A missing ifindex file gives index 0.
    info.index = std::atoi(ReadSysValue(dir / "ifindex").c_str());
    const int type = std::atoi(ReadSysValue(dir / "type").c_str());
    info.kind = Kind(dir, type);
    // The flags file holds hex text such as "0x1003". strtoul with base 16 accepts the 0x prefix,
    // and bit 0x1 of that value is IFF_UP.
    const unsigned flags = static_cast<unsigned>(std::strtoul(ReadSysValue(dir / "flags").c_str(), nullptr, 16));
    info.state = StateWords(ReadSysValue(dir / "operstate"), flags, ReadSysValue(dir / "carrier"));
    // Derived from the state text, so only the plain "up" outcome of StateWords sets it.
    info.up = info.state == "up";
    const std::string mtu = ReadSysValue(dir / "mtu");
    // The mtu stays empty rather than 0 when the file cannot be read.
    if (!mtu.empty())
        info.mtu = std::atoi(mtu.c_str());
    info.physicalAddress = PhysicalAddress(ReadSysValue(dir / "address"));

    // Descriptions are chosen in order: a user-set alias, then fixed text for loopback, then the
    // kind with the driver name. Example: "Ethernet interface, driver X", with " (virtual)" added
    // when sysfs has no device link.
    const std::string alias = ReadSysValue(dir / "ifalias");
    if (!alias.empty()) {
        info.description = alias;
    } else if (type == 772) {
        info.description = "Loopback interface of this machine";
    } else {
        info.description = info.kind + " interface";
        const std::string driver = DriverName(info.name);
        if (!driver.empty())
            info.description += ", driver " + driver;
        if (!fs::exists(dir / "device"))
            info.description += " (virtual)";
    }
    return info;
}

// Sends one dump request and hands every answer message to onMessage.
bool NetlinkDump(uint16_t type, const void* body, size_t bodySize,
                 const std::function<void(const nlmsghdr&)>& onMessage)
{
    FileDescriptor sock(socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE));
    if (sock.Get() < 0)
        return false;
    // The buffer is sized for a header plus an rtmsg, so bodySize must not exceed sizeof(rtmsg);
    // ifaddrmsg, the other body sent here, is smaller. Zeroing the buffer sends any padding as
    // zeros.
    alignas(nlmsghdr) char request[NLMSG_SPACE(sizeof(rtmsg))] = {};
    auto* header = reinterpret_cast<nlmsghdr*>(request);
    // The length covers the header plus the body without trailing padding, and sendto sends
    // exactly that many bytes.
    header->nlmsg_len = static_cast<uint32_t>(NLMSG_LENGTH(bodySize));
    header->nlmsg_type = type;
    header->nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    header->nlmsg_seq = 1;
    std::memcpy(NLMSG_DATA(header), body, bodySize);
    // A zeroed sockaddr_nl has pid 0, which addresses the kernel.
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (sendto(sock.Get(), request, header->nlmsg_len, 0, reinterpret_cast<sockaddr*>(&kernel), sizeof kernel) < 0)
        return false;

    // A dump can span several datagrams, so receiving continues until NLMSG_DONE. A failed or
    // empty recv, or an NLMSG_ERROR, returns false. Callbacks already made stay applied, and the
    // callers here ignore the result, so a failed dump leaves partial data.
    alignas(nlmsghdr) char buffer[32768];
    for (;;) {
        const ssize_t received = recv(sock.Get(), buffer, sizeof buffer, 0);
        if (received <= 0)
            return false;
        // NLMSG_OK and NLMSG_NEXT walk the messages packed into one datagram, shrinking remaining
        // as they go. When it runs out, the next recv is made.
        unsigned remaining = static_cast<unsigned>(received);
        for (auto* message = reinterpret_cast<nlmsghdr*>(buffer); NLMSG_OK(message, remaining);
             message = NLMSG_NEXT(message, remaining)) {
            if (message->nlmsg_type == NLMSG_DONE)
                return true;
            if (message->nlmsg_type == NLMSG_ERROR)
                return false;
            onMessage(*message);
        }
    }
}

// Returns an empty string when inet_ntop fails, for example on an unsupported family.
std::string AddressText(int family, const void* data)
{
    char text[INET6_ADDRSTRLEN] = {};
    return inet_ntop(family, data, text, sizeof text) ? text : "";
}

// Addresses of other families are dropped. So are addresses whose interface index is not in the
// map, such as an interface created after the sysfs scan.
void ReadAddresses(std::map<int, InterfaceInfo*>& byIndex)
{
    ifaddrmsg body{};
    body.ifa_family = AF_UNSPEC;
    NetlinkDump(RTM_GETADDR, &body, sizeof body, [&](const nlmsghdr& message) {
        if (message.nlmsg_type != RTM_NEWADDR)
            return;
        const auto* ifa = static_cast<const ifaddrmsg*>(NLMSG_DATA(&message));
        const auto found = byIndex.find(static_cast<int>(ifa->ifa_index));
        if (found == byIndex.end() || (ifa->ifa_family != AF_INET && ifa->ifa_family != AF_INET6))
            return;
        InterfaceAddress address;
        address.isIPv6 = ifa->ifa_family == AF_INET6;
        address.prefixLength = ifa->ifa_prefixlen;
        // The header carries only 8 flag bits. An IFA_FLAGS attribute, when present, replaces them
        // with its 32-bit value.
        uint32_t flags = ifa->ifa_flags;
        std::string local, peer;
        int length = static_cast<int>(IFA_PAYLOAD(&message));
        // An IFA_CACHEINFO valid lifetime of 0xFFFFFFFF means the address does not expire. Any
        // other value marks it leased.
        for (const rtattr* attr = IFA_RTA(ifa); RTA_OK(attr, length); attr = RTA_NEXT(attr, length)) {
            if (attr->rta_type == IFA_LOCAL)
                local = AddressText(ifa->ifa_family, RTA_DATA(attr));
            else if (attr->rta_type == IFA_ADDRESS)
                peer = AddressText(ifa->ifa_family, RTA_DATA(attr));
            else if (attr->rta_type == IFA_FLAGS && RTA_PAYLOAD(attr) >= sizeof(uint32_t))
                std::memcpy(&flags, RTA_DATA(attr), sizeof flags);
            else if (attr->rta_type == IFA_CACHEINFO && RTA_PAYLOAD(attr) >= sizeof(ifa_cacheinfo))
                address.leased = static_cast<const ifa_cacheinfo*>(RTA_DATA(attr))->ifa_valid != 0xFFFFFFFFu;
        }
        // For IPv4 the local address is ours; IFA_ADDRESS is the peer on a point-to-point link.
        address.address = local.empty() ? peer : local;
        // An entry with neither attribute, or whose text could not be formatted, is skipped.
        if (address.address.empty())
            return;
        // inet_ntop writes lowercase hex, so the "fe80:" prefix test matches link-local text.
        if (address.isIPv6 && address.address.starts_with("fe80:"))
            address.notes.push_back("link-local");
        if (flags & IFA_F_TEMPORARY)
            address.notes.push_back("temporary");
        if (flags & IFA_F_DEPRECATED)
            address.notes.push_back("deprecated");
        if (flags & IFA_F_TENTATIVE)
            address.notes.push_back("tentative");
        if (flags & IFA_F_DADFAILED)
            address.notes.push_back("duplicate");
        // Addresses are appended in the order the kernel dumps them, which the final stable sort
        // keeps within each family.
        found->second->addresses.push_back(address);
    });
}

// Keeps only default routes, meaning destination length 0, unicast, and IPv4 or IPv6. It then
// drops those outside the main table and records each gateway once per interface. Example: a
// multipath route with hops on indexes 2 and 3 adds one gateway to each.
void ReadDefaultGateways(std::map<int, InterfaceInfo*>& byIndex)
{
    rtmsg body{};
    body.rtm_family = AF_UNSPEC;
    NetlinkDump(RTM_GETROUTE, &body, sizeof body, [&](const nlmsghdr& message) {
        if (message.nlmsg_type != RTM_NEWROUTE)
            return;
        const auto* route = static_cast<const rtmsg*>(NLMSG_DATA(&message));
        if (route->rtm_dst_len != 0 || route->rtm_type != RTN_UNICAST
            || (route->rtm_family != AF_INET && route->rtm_family != AF_INET6))
            return;
        // The header field holds only 8 bits. RTA_TABLE carries the full 32-bit table id, so the
        // main-table test waits until all attributes are read.
        uint32_t table = route->rtm_table;
        int oif = 0;
        std::string gateway;
        std::vector<std::pair<int, std::string>> nextHops;
        int length = static_cast<int>(RTM_PAYLOAD(&message));
        for (const rtattr* attr = RTM_RTA(route); RTA_OK(attr, length); attr = RTA_NEXT(attr, length)) {
            if (attr->rta_type == RTA_TABLE && RTA_PAYLOAD(attr) >= sizeof table)
                std::memcpy(&table, RTA_DATA(attr), sizeof table);
            else if (attr->rta_type == RTA_OIF && RTA_PAYLOAD(attr) >= sizeof oif)
                std::memcpy(&oif, RTA_DATA(attr), sizeof oif);
            else if (attr->rta_type == RTA_GATEWAY)
                gateway = AddressText(route->rtm_family, RTA_DATA(attr));
            else if (attr->rta_type == RTA_MULTIPATH) {
                // Each rtnexthop carries its own interface index followed by nested attributes.
                // hopLength is the hop's length minus its fixed part, and it bounds the walk over
                // those nested attributes.
                auto* hop = static_cast<const rtnexthop*>(RTA_DATA(attr));
                int hopsLeft = static_cast<int>(RTA_PAYLOAD(attr));
                while (RTNH_OK(hop, hopsLeft)) {
                    int hopLength = hop->rtnh_len - static_cast<int>(sizeof(rtnexthop));
                    for (const rtattr* sub = RTNH_DATA(hop); RTA_OK(sub, hopLength); sub = RTA_NEXT(sub, hopLength))
                        if (sub->rta_type == RTA_GATEWAY)
                            nextHops.emplace_back(hop->rtnh_ifindex, AddressText(route->rtm_family, RTA_DATA(sub)));
                    // hopsLeft shrinks by the aligned hop length, the same step RTNH_NEXT takes,
                    // so RTNH_OK stays in step with the pointer.
                    hopsLeft -= RTNH_ALIGN(hop->rtnh_len);
                    hop = RTNH_NEXT(hop);
                }
            }
        }
        if (table != RT_TABLE_MAIN)
            return;
        // A single-path gateway goes through the same lookup and de-duplication as the hops. oif
        // stays 0 when the route has no RTA_OIF.
        if (!gateway.empty())
            nextHops.emplace_back(oif, gateway);
        for (const auto& [index, address] : nextHops) {
            const auto found = byIndex.find(index);
            if (found == byIndex.end() || address.empty())
                continue;
            auto& gateways = found->second->gateways;
            if (std::find(gateways.begin(), gateways.end(), address) == gateways.end())
                gateways.push_back(address);
            // Only IPv4 routes installed with protocol RTPROT_DHCP set the flag. One such route
            // with a gateway on the interface is enough.
            if (route->rtm_family == AF_INET && route->rtm_protocol == RTPROT_DHCP)
                found->second->gatewayFromDhcp = true;
        }
    });
}

}  // namespace

std::string SubnetMask(int prefixLength)
{
    const int bits = std::clamp(prefixLength, 0, 32);
    const uint32_t mask = bits == 0 ? 0 : 0xFFFFFFFFu << (32 - bits);
    return std::to_string(mask >> 24) + "." + std::to_string((mask >> 16) & 0xFF) + "."
        + std::to_string((mask >> 8) & 0xFF) + "." + std::to_string(mask & 0xFF);
}

std::vector<InterfaceInfo> ReadKernelInterfaces()
{
    std::vector<InterfaceInfo> interfaces;
    std::error_code error;
    // With the error_code overload, an unreadable /sys/class/net makes the loop run zero times.
    // The result is then empty, and the netlink answers find no interface to attach to.
    for (const fs::directory_entry& entry : fs::directory_iterator("/sys/class/net", error))
        interfaces.push_back(ReadSysInterface(entry.path()));
    // Sorting happens before the pointers are taken. After byIndex is built, the vector itself
    // must not be resized or reordered.
    std::sort(interfaces.begin(), interfaces.end(),
              [](const InterfaceInfo& a, const InterfaceInfo& b) { return a.index < b.index; });
    std::map<int, InterfaceInfo*> byIndex;
    for (InterfaceInfo& info : interfaces)
        byIndex[info.index] = &info;
    ReadAddresses(byIndex);
    ReadDefaultGateways(byIndex);
    // IPv4 first, as people look for it first; the kernel's order within a family.
    for (InterfaceInfo& info : interfaces)
        std::stable_sort(info.addresses.begin(), info.addresses.end(),
                         [](const InterfaceAddress& a, const InterfaceAddress& b) { return !a.isIPv6 && b.isIPv6; });
    return interfaces;
}

}  // namespace quorvane::tools
