/*
 * Tests the ipconfig pieces apart from the live machine. They cover the report formatter on two
 * hand-built interfaces, the resolv.conf parser, and the resolver loader and DHCP evidence check,
 * the last two working on a private file tree. Loopback and Ethernet return fresh values, so each
 * test can change its own copy. FileTree gives each test an empty root directory, filled through
 * Write with paths spelled as absolute.
 */
#include "console/ipconfig/ip_report.h"

#include "console/ipconfig/dhcp_evidence.h"
#include "console/ipconfig/kernel_inventory.h"
#include "console/ipconfig/resolver_config.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

using namespace quorvane::tools;
namespace fs = std::filesystem;

namespace {

InterfaceInfo Loopback()
{
    InterfaceInfo lo;
    lo.name = "lo";
    lo.index = 1;
    lo.kind = "Loopback";
    lo.description = "Loopback interface of this machine";
    lo.state = "up";
    lo.up = true;
    lo.mtu = 65536;
    // Each address gives its text, its prefix length, a flag that is true for the IPv6 entries,
    // the leased flag, and notes.
    lo.addresses = {{"127.0.0.1", 8, false, false, {}}, {"::1", 128, true, false, {}}};
    return lo;
}

InterfaceInfo Ethernet()
{
    InterfaceInfo eth;
    eth.name = "eth0";
    eth.index = 2;
    eth.kind = "Ethernet";
    eth.description = "Ethernet interface, driver e1000e";
    eth.physicalAddress = "02-FC-00-00-00-01";
    eth.state = "down (not connected)";
    // The /23 IPv4 address is marked leased, which later lets AddDhcpEvidence answer yes with no
    // files at all. fe80::1's note is shown in parentheses in the report.
    eth.addresses = {{"192.0.2.2", 23, false, true, {}}, {"fe80::1", 64, true, false, {"link-local"}}};
    eth.gateways = {"192.0.2.1", "fe80::ff"};
    return eth;
}

bool Has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A private file tree standing in for /etc, /run and /var.
class FileTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The random seed and the test name make the path differ per test; remove_all first clears
        // whatever an earlier run left behind.
        root = fs::temp_directory_path()
            / ("quorvane-tree-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-"
               + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }
    // path must begin with '/'. substr(1) drops it, so the path is joined under root instead of
    // replacing root.
    void Write(const std::string& path, const std::string& text)
    {
        fs::create_directories((root / path.substr(1)).parent_path());
        std::ofstream(root / path.substr(1)) << text;
    }
    fs::path root;
};

}  // namespace

TEST(IpReport, SubnetMasks)
{
    EXPECT_EQ(SubnetMask(0), "0.0.0.0");
    EXPECT_EQ(SubnetMask(8), "255.0.0.0");
    // 23 one-bits fill two octets and seven bits of the third, giving 254 there and 0 in the
    // fourth; 0 and 32 are the two ends of the range.
    EXPECT_EQ(SubnetMask(23), "255.255.254.0");
    EXPECT_EQ(SubnetMask(32), "255.255.255.255");
}

TEST(IpReport, FullReportLinesUpLeadersAndListsEveryValue)
{
    MachineConfig config;
    config.hostName = "vm";
    config.dnsServers = {"192.0.2.53", "2001:db8::53"};
    config.resolverSource = "/etc/resolv.conf";
    config.ipRouting = "IPv4 no, IPv6 no";
    config.interfaces = {Loopback(), Ethernet()};
    const std::vector<std::string> lines = FormatIpReport(config, true);

    EXPECT_TRUE(Has(lines, "   Host name . . . . . . . . . . . . : vm"));
    EXPECT_TRUE(Has(lines, "   DNS servers . . . . . . . . . . . : 192.0.2.53"));
    // A further value goes on a line of its own, indented to the value column and without a
    // leader.
    EXPECT_TRUE(Has(lines, "                                       2001:db8::53"));
    EXPECT_TRUE(Has(lines, "   DNS search list . . . . . . . . . : (none)"));
    EXPECT_TRUE(Has(lines, "Loopback interface lo:"));
    EXPECT_TRUE(Has(lines, "   IPv4 address. . . . . . . . . . . : 127.0.0.1"));
    EXPECT_TRUE(Has(lines, "   Subnet mask . . . . . . . . . . . : 255.0.0.0"));
    EXPECT_TRUE(Has(lines, "   IPv6 address. . . . . . . . . . . : ::1/128"));
    EXPECT_TRUE(Has(lines, "Ethernet interface eth0:"));
    EXPECT_TRUE(Has(lines, "   Physical address. . . . . . . . . : 02-FC-00-00-00-01"));
    EXPECT_TRUE(Has(lines, "   Subnet mask . . . . . . . . . . . : 255.255.254.0"));
    EXPECT_TRUE(Has(lines, "   IPv6 address. . . . . . . . . . . : fe80::1/64 (link-local)"));
    EXPECT_TRUE(Has(lines, "   Default gateway . . . . . . . . . : 192.0.2.1"));
    EXPECT_TRUE(Has(lines, "                                       fe80::ff"));
    // Ethernet sets neither a DHCP answer nor an MTU, so both lines read unknown.
    EXPECT_TRUE(Has(lines, "   DHCP. . . . . . . . . . . . . . . : unknown"));
    EXPECT_TRUE(Has(lines, "   MTU . . . . . . . . . . . . . . . : unknown"));
    // Every value starts in the same column.
    for (const std::string& line : lines) {
        if (line.find(" : ") != std::string::npos) {
            // With " : " at index 36, the colon sits at 37 and every value starts at 39.
            EXPECT_EQ(line.find(" : "), 36u) << line;
        }
    }
}

TEST(IpReport, ShortFormKeepsAddressesAndSaysWhatIsDown)
{
    MachineConfig config;
    config.hostName = "vm";
    config.interfaces = {Loopback(), Ethernet()};
    // false asks for the short form. It keeps addresses, masks, gateways and the State line of the
    // interface that is down, but drops every label checked below.
    const std::vector<std::string> lines = FormatIpReport(config, false);
    EXPECT_TRUE(Has(lines, "   IPv4 address. . . . . . . . . . . : 127.0.0.1"));
    EXPECT_TRUE(Has(lines, "   Subnet mask . . . . . . . . . . . : 255.0.0.0"));
    EXPECT_TRUE(Has(lines, "   State . . . . . . . . . . . . . . : down (not connected)"));
    EXPECT_TRUE(Has(lines, "   Default gateway . . . . . . . . . : 192.0.2.1"));
    for (const std::string& line : lines)
        for (const char* label : {"Host name", "Description", "Physical address", "DHCP", "MTU"})
            EXPECT_EQ(line.find(label), std::string::npos) << line;
    EXPECT_LT(lines.size(), FormatIpReport(config, true).size());
}

TEST(ResolverConfig, ParsesServersSearchAndComments)
{
    // Comments begin with # or ;, either on a whole line or after a value. domain is kept apart
    // from search, and nameserver lines are collected wherever they appear.
    const ResolverConfig config = ParseResolvConf("# generated\n"
                                                  "nameserver 192.0.2.53 # primary\n"
                                                  "; nameserver 192.0.2.99\n"
                                                  "domain old.example\n"
                                                  "search corp.example lab.example\n"
                                                  "options ndots:2\n"
                                                  "nameserver 2001:db8::53\n");
    EXPECT_EQ(config.nameServers, (std::vector<std::string>{"192.0.2.53", "2001:db8::53"}));
    EXPECT_EQ(config.searchList, (std::vector<std::string>{"corp.example", "lab.example"}));
    EXPECT_EQ(config.domain, "old.example");
}

TEST_F(FileTree, LocalStubIsReplacedByItsUpstreamServers)
{
    Write("/etc/resolv.conf", "nameserver 127.0.0.53\nsearch home.example\n");
    EXPECT_EQ(LoadResolverConfig(root.string()).nameServers, std::vector<std::string>{"127.0.0.53"});

    Write("/run/systemd/resolve/resolv.conf", "nameserver 192.0.2.1\nnameserver 192.0.2.2\n");
    const ResolverConfig config = LoadResolverConfig(root.string());
    // Once the upstream file exists, its servers replace the stub. The search list still comes
    // from /etc/resolv.conf, and source begins with the upstream file's path.
    EXPECT_EQ(config.nameServers, (std::vector<std::string>{"192.0.2.1", "192.0.2.2"}));
    EXPECT_EQ(config.searchList, std::vector<std::string>{"home.example"});
    EXPECT_TRUE(config.source.starts_with("/run/systemd/resolve/resolv.conf"));

    Write("/etc/resolv.conf", "nameserver 127.0.0.53\nnameserver 192.0.2.9\n");
    // A stub that sits beside a real server is kept as it is, even though the upstream file is
    // still there.
    EXPECT_EQ(LoadResolverConfig(root.string()).nameServers, (std::vector<std::string>{"127.0.0.53", "192.0.2.9"}));
}

TEST_F(FileTree, DhcpIsClaimedOnlyOnEvidence)
{
    InterfaceInfo eth = Ethernet();
    // Cleared so that eth carries no lease-time evidence and any answer has to come from files.
    eth.addresses[0].leased = false;

    InterfaceInfo lo = Loopback();
    AddDhcpEvidence(lo, root.string());
    // Loopback is answered no, while an Ethernet with no evidence at all stays unknown.
    EXPECT_EQ(lo.dhcp, "no");

    AddDhcpEvidence(eth, root.string());
    EXPECT_EQ(eth.dhcp, "unknown");

    // A lease of an address the interface no longer holds proves nothing.
    Write("/var/lib/dhcp/dhclient.eth0.leases", "lease {\n  interface \"eth0\";\n  fixed-address 192.0.2.77;\n}\n");
    AddDhcpEvidence(eth, root.string());
    EXPECT_EQ(eth.dhcp, "unknown");
    Write("/var/lib/dhcp/dhclient.eth0.leases", "lease {\n  interface \"eth0\";\n  fixed-address 192.0.2.2;\n}\n");
    AddDhcpEvidence(eth, root.string());
    EXPECT_EQ(eth.dhcp, "yes (lease held by dhclient)");

    InterfaceInfo leased = Ethernet();
    AddDhcpEvidence(leased, (root / "empty").string());
    EXPECT_EQ(leased.dhcp, "yes (IPv4 address held for a lease time)");

    InterfaceInfo routed = Ethernet();
    routed.addresses[0].leased = false;
    // With the leased flag cleared, gatewayFromDhcp is the only evidence left.
    routed.gatewayFromDhcp = true;
    AddDhcpEvidence(routed, (root / "empty").string());
    EXPECT_EQ(routed.dhcp, "yes (default route set by a DHCP client)");

    // These files are keyed by interface index 2, not by name. eth now has both a dhclient lease
    // and a networkd one, and the networkd answer wins, with DNS servers taken from the resolve
    // file.
    Write("/run/systemd/netif/leases/2", "ADDRESS=192.0.2.2\n");
    Write("/run/systemd/resolve/netif/2", "SERVERS=192.0.2.53 192.0.2.54\n");
    AddDhcpEvidence(eth, root.string());
    EXPECT_EQ(eth.dhcp, "yes (lease held by systemd-networkd)");
    EXPECT_EQ(eth.dnsServers, (std::vector<std::string>{"192.0.2.53", "192.0.2.54"}));
}
