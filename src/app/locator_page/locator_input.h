#pragma once
// What the locator page makes of the text in Text3: the first row of its
// table that fits the text with the blanks around it trimmed. Strict
// addresses come first, so only they are ever named by a block.

#include "locator/ip_address.h"

#include <QString>
#include <QStringView>

namespace quorvane {

enum class LocatorInputKind {
    Ipv4,  // four decimal parts 0..255 and nothing else; leading zeros allowed
    Ipv6,  // any IPv6 form: compressed, with a dotted tail or a zone
    HostName,  // letters, digits, hyphens and dots, at least one letter
    Other,  // anything else: GetCountryFromIP's dot rule on the text as typed
};

struct LocatorInput {
    LocatorInputKind kind = LocatorInputKind::Other;
    QString text;  // trimmed
    IpAddress address;  // Ipv4 and Ipv6 (an IPv4-mapped address comes as IPv4)
};

LocatorInput ReadLocatorInput(const QString& typed);

// Letters (any script, for internationalised names), ASCII digits, hyphens and
// dots, with at least one letter. Says nothing of whether the name resolves.
bool IsHostName(QStringView text);

}  // namespace quorvane
