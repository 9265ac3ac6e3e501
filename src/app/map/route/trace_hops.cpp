#include "app/map/route/trace_hops.h"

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

// The address and name of "name [address]", or a bare "address" without a
// name; a zone ("%eth0") is dropped, the locator has no use for it. Both
// empty when the words hold no address.
void ReadHost(const QStringList& words, qsizetype at, TraceHop& hop)
{
    QString address = words[at];
    QString name;
    if (address.endsWith(u','))
        address.chop(1);
    if (at + 1 < words.size() && words[at + 1].startsWith(u'[')) {
        name = address;
        address = words[at + 1];
        address = address.mid(1, address.indexOf(u']') - 1);
    }
    if (const qsizetype zone = address.indexOf(u'%'); zone >= 0)
        address.truncate(zone);
    if (IsAddress(address)) {
        hop.address = address;
        hop.name = name;
    }
}

// One probe field's words: "*", or "<1" or a whole number followed by "ms".
// Returns how many words it takes, 0 when the words are not a probe.
int ProbeWords(const QStringList& words, qsizetype at)
{
    if (words[at] == u"*")
        return 1;
    if (at + 1 >= words.size() || words[at + 1] != u"ms")
        return 0;
    bool number = false;
    words[at].toUInt(&number);
    return number || words[at] == u"<1" ? 2 : 0;
}

}  // namespace

std::vector<TraceHop> ReadTraceHops(const QString& output)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    std::vector<TraceHop> hops;
    for (const QStringView line : QStringView(output).split(u'\n')) {
        const QStringList words = line.toString().split(blanks, Qt::SkipEmptyParts);
        bool ok = false;
        const int number = words.isEmpty() ? 0 : words[0].toInt(&ok);
        if (!ok || number < 1 || number > 255)
            continue;
        TraceHop hop{number, {}, {}, {}};
        qsizetype at = 1;
        while (at < words.size()) {
            const int taken = ProbeWords(words, at);
            if (taken == 0)
                break;
            hop.timesMs.push_back(taken == 1 ? std::nullopt : std::optional<int>(words[at].toInt()));
            at += taken;
        }
        if (hop.timesMs.empty() || at >= words.size())
            continue;
        // "Request timed out.": a hop that is there, without an address.
        const bool unanswered = words[at] == u"Request";
        if (!unanswered)
            ReadHost(words, at, hop);
        if (unanswered || !hop.address.isEmpty())
            hops.push_back(std::move(hop));
    }
    return hops;
}

}  // namespace quorvane::route
