/*
 * Reads hops out of traceroute text line by line. A line counts when it starts with a hop number
 * from 1 to 255, continues with at least one probe field ("*", "<1 ms" or a number followed by
 * "ms"), and then holds either "Request" or the host. HostAddress reduces the host to a bare
 * address without its zone. A line whose host yields no address is dropped.
 */
#include "app/route/trace_hops.h"

#include <QRegularExpression>
#include <QStringList>

namespace quorvane::route {
namespace {

bool IsAddress(const QString& text)
{
    if (text.isEmpty() || !(text.contains(u'.') || text.contains(u':')))
        return false;
    for (const QChar c : text)
        if (!(c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f') || c == u'.' || c == u':'))
            return false;
    return true;
}

// The address of "name [address]" or of a bare "address"; a zone ("%eth0") is
// dropped, the locator has no use for it.
QString HostAddress(const QStringList& words, qsizetype at)
{
    QString address = words[at];
    if (address.endsWith(u','))
        address.chop(1);
    if (at + 1 < words.size() && words[at + 1].startsWith(u'[')) {
        address = words[at + 1];
        address = address.mid(1, address.indexOf(u']') - 1);
    }
    if (const qsizetype zone = address.indexOf(u'%'); zone >= 0)
        address.truncate(zone);
    return IsAddress(address) ? address : QString();
}

}  // namespace

std::vector<TraceHop> ReadTraceHops(const QString& output)
{
    std::vector<TraceHop> hops;
    for (const QStringView line : QStringView(output).split(u'\n')) {
        // Splitting on runs of whitespace with empty parts skipped also absorbs the CR of CR LF
        // lines.
        const QStringList words = line.toString().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        bool ok = false;
        const int number = words.isEmpty() ? 0 : words[0].toInt(&ok);
        if (!ok || number < 1 || number > 255)
            continue;
        // The three probe fields: "*", "<1 ms" or "12 ms".
        qsizetype at = 1;
        int probes = 0;
        while (at < words.size()) {
            if (words[at] == u"*") {
                ++at;
            } else if (at + 1 < words.size() && words[at + 1] == u"ms" &&
                       (words[at] == u"<1" || (words[at].toLongLong(&ok), ok))) {
                at += 2;
            } else {
                break;
            }
            ++probes;
        }
        // A line with no probe field, or with nothing after its probe fields, is not a hop line.
        if (probes == 0 || at >= words.size())
            continue;
        TraceHop hop{number, {}};
        if (words[at] != u"Request")
            hop.address = HostAddress(words, at);
        // A hop is kept when it timed out, with an empty address, or when its host yielded an
        // address.
        if (words[at] == u"Request" || !hop.address.isEmpty())
            hops.push_back(std::move(hop));
    }
    return hops;
}

}  // namespace quorvane::route
