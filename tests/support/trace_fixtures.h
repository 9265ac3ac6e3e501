#pragma once
// Trace output as the Trace page's box shows it (CR LF line ends), recorded
// from our tracert's format, with the locator's answers for its addresses.

#include <QString>

#include <map>

namespace quorvane::test {

// IPv4 with names: a private first hop, unanswered hops, several hops per
// country, a hop answered from two hosts, an error note, and a route that
// goes on across the Pacific.
inline const QString kTraceV4 =
    QStringLiteral("\r\n"
                   "Tracing route to far.example.jp [133.242.0.3]\r\n"
                   "over a maximum of 30 hops:\r\n"
                   "\r\n"
                   "  1    <1 ms    <1 ms    <1 ms  gateway.lan [192.168.1.1]\r\n"
                   "  2     *        *        *     Request timed out.\r\n"
                   "  3     9 ms     8 ms     9 ms  87.128.2.1\r\n"
                   "  4    11 ms    10 ms    12 ms  core1.fra.example.net [80.156.160.1]\r\n"
                   "  5    12 ms     *       13 ms  core2.fra.example.net [80.156.161.7]\r\n"
                   "  6    16 ms    15 ms    16 ms  ams-ix.example.net [80.249.208.12]\r\n"
                   "  7    22 ms    21 ms    22 ms  ldn.example.net [195.66.224.9]\r\n"
                   "  8    95 ms    94 ms    96 ms  nyc.example.net [198.32.160.5], nyc2.example.net [198.32.160.6]\r\n"
                   "  9   101 ms   100 ms   102 ms  chi.example.net [206.223.119.4]\r\n"
                   " 10     *        *        *     Request timed out.\r\n"
                   " 11   150 ms   149 ms   151 ms  sjc.example.net [206.223.116.20]\r\n"
                   " 12   260 ms   259 ms   261 ms  tyo.example.jp [210.171.224.96]\r\n"
                   " 13   262 ms   261 ms   263 ms  far.example.jp [133.242.0.3]  (host unreachable)\r\n"
                   "\r\n"
                   "Trace complete.\r\n");

// IPv6 with -d: bare addresses, one of them link-local.
inline const QString kTraceV6 = QStringLiteral("\n"
                                               "Tracing route to 2001:240:2000::3\n"
                                               "over a maximum of 30 hops:\n"
                                               "\n"
                                               "  1    <1 ms    <1 ms    <1 ms  fe80::1\n"
                                               "  2     8 ms     7 ms     8 ms  2003:0:1302:4000::1\n"
                                               "  3     *        *        *     Request timed out.\n"
                                               "  4   250 ms   251 ms   250 ms  2001:240:2000::3\n"
                                               "\n"
                                               "Trace complete.\n");

// What the locator answers for the fixtures' addresses; absent: special-purpose.
// clang-format off
inline const std::map<QString, QString> kFixtureCountries = {
    {"87.128.2.1", "DE"},
    {"80.156.160.1", "DE"},
    {"80.156.161.7", "DE"},
    {"80.249.208.12", "NL"},
    {"195.66.224.9", "GB"},
    {"198.32.160.5", "US"},
    {"206.223.119.4", "US"},
    {"206.223.116.20", "US"},
    {"210.171.224.96", "JP"},
    {"133.242.0.3", "JP"},
    {"2003:0:1302:4000::1", "DE"},
    {"2001:240:2000::3", "JP"},
};
// clang-format on

// kFixtureCountries as a locator: the empty text where it has no country.
inline QString FixtureCountryOf(const QString& address)
{
    const auto known = kFixtureCountries.find(address);
    return known == kFixtureCountries.end() ? QString() : known->second;
}

}  // namespace quorvane::test
