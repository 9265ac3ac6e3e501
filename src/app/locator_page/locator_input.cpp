/*
 * Classifies trimmed locator text by trying, in order, a strict IPv4 parse, a general address
 * parse and the host-name character test; text that passes none stays Other.
 */
#include "app/locator_page/locator_input.h"

namespace quorvane {

bool IsHostName(QStringView text)
{
    bool letter = false;
    for (const QChar c : text) {
        if (c.isLetter()) {
            letter = true;
            continue;
        }
        if (!(c >= u'0' && c <= u'9') && c != u'-' && c != u'.')
            return false;
    }
    // Empty text, or digits and dots alone such as "1.2.3", has no letter and is not a host name.
    return letter;
}

LocatorInput ReadLocatorInput(const QString& typed)
{
    LocatorInput input;
    input.text = typed.trimmed();
    const std::string bytes = input.text.toStdString();
    // Strict IPv4 is tried first, so text that both parsers accept is classed as Ipv4.
    if (const std::optional<uint32_t> v4 = ParseIpv4(bytes)) {
        input.kind = LocatorInputKind::Ipv4;
        input.address = {false, *v4, {}};
    } else if (const std::optional<IpAddress> any = ParseAddress(bytes)) {
        input.kind = LocatorInputKind::Ipv6;
        input.address = *any;
    } else if (IsHostName(input.text)) {
        input.kind = LocatorInputKind::HostName;
    }
    return input;
}

}  // namespace quorvane
