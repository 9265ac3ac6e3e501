#include "app/locator_page/locator_answer.h"

#include "locator/address_number.h"
#include "locator/get_country_from_ip.h"
#include "locator/locator.h"
#include "locator/locator_error.h"
#include "platform/checked.h"

#include <optional>

namespace quorvane {

namespace {

const QString kSeparator = QStringLiteral(" \u00b7 ");

QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString RangeText(const IpAddress& first, const IpAddress& last)
{
    return QStringLiteral("%1 \u2013 %2")
        .arg(QString::fromStdString(FormatAddress(first)), QString::fromStdString(FormatAddress(last)));
}

// "AS15169 Google LLC · 8.8.8.0 – 8.8.8.255": the AS's own range, which says what the AS holds
// where the country's would span other ASes; the matched range alone where no AS holds the
// address.
QString StripText(const std::optional<AsOwner>& as, const Location& at)
{
    // One line whatever the registry's name holds (tabs, line breaks).
    if (as)
        return QStringLiteral("AS%1 %2").arg(as->number).arg(Utf8(as->organisation).simplified()).trimmed() + kSeparator
            + RangeText(as->first, as->last);
    if (at.kind != Location::Kind::None)
        return RangeText(at.first, at.last);
    return {};
}

// A strict address: the locator names its block, if it lies in one, and
// gives the matched range with the AS that announces the address. A country
// answer keeps the one the caller has.
void AddLocation(LocatorAnswer& answer, const Locator::Both& found)
{
    const Location& at = found.location;
    if (at.kind == Location::Kind::Special) {
        answer.country = Utf8(at.name);
        answer.code.clear();
    }
    answer.strip = StripText(found.as, at);
}

void LocateIpv4(LocatorAnswer& answer, const LocatorInput& input, const std::string& databasePath)
{
    answer.country = GetCountryFromIP(input.text, QStringLiteral("Country"), databasePath).toString();
    answer.code = GetCountryFromIP(input.text, QStringLiteral("Code"), databasePath).toString();
    // One answer: the tables' primary key finds it without loading the whole index.
    Locator locator(databasePath, Locator::Source::Tables);
    AddLocation(answer, locator.FindWithAs(input.address));
}

void LocateIpv6(LocatorAnswer& answer, const LocatorInput& input, const std::string& databasePath)
{
    Locator locator(databasePath, Locator::Source::Tables);
    const Locator::Both found = locator.FindWithAs(input.address);  // its views live as long as the locator
    if (found.location.kind == Location::Kind::Country) {
        answer.country = Utf8(found.location.name);
        answer.code = Utf8(found.location.code);
    }
    AddLocation(answer, found);
}

std::optional<uint32_t> RangeEnd(const QString& typed, const QString& column, const std::string& databasePath)
{
    bool ok = false;
    const double n = GetCountryFromIP(typed, column, databasePath).toDouble(&ok);
    return ok ? AddressKey(n) : std::nullopt;
}

// The dot rule alone, on the text as typed: whatever number it makes of the
// text, that number's row; never a block name, which would lend a made-up
// address the weight of a real one.
void LocateByDotRule(LocatorAnswer& answer, const QString& typed, const std::string& databasePath)
{
    answer.country = GetCountryFromIP(typed, QStringLiteral("Country"), databasePath).toString();
    answer.code = GetCountryFromIP(typed, QStringLiteral("Code"), databasePath).toString();
    const std::optional<uint32_t> first = RangeEnd(typed, QStringLiteral("BeginRange"), databasePath);
    const std::optional<uint32_t> last = RangeEnd(typed, QStringLiteral("EndRange"), databasePath);
    if (first && last)
        answer.strip = RangeText({false, *first, {}}, {false, *last, {}});
}

}  // namespace

LocatorAnswer LocateText(const QString& typed, const std::string& databasePath)
{
    const LocatorInput input = ReadLocatorInput(typed);
    LocatorAnswer answer;
    answer.kind = input.kind;
    try {
        switch (input.kind) {
        case LocatorInputKind::Ipv4: LocateIpv4(answer, input, databasePath); break;
        case LocatorInputKind::Ipv6: LocateIpv6(answer, input, databasePath); break;
        case LocatorInputKind::HostName: answer.strip = LookingUpText(input.text); break;
        case LocatorInputKind::Other: LocateByDotRule(answer, typed, databasePath); break;
        }
    } catch (const LocatorError& e) {
        answer = {input.kind, {}, {}, QString::fromStdString(e.what()).simplified()};
    } catch (const OverflowError&) {
        // Too many dots to count: no address, like any other text without three.
        answer = {input.kind, {}, {}, {}};
    }
    return answer;
}

QString LookingUpText(const QString& name)
{
    return QStringLiteral("Looking up %1\u2026").arg(name);
}

LocatorAnswer LocateFoundName(const QString& name, const NameLookupResult& found, const std::string& databasePath)
{
    if (!found.address) {
        const QString why = found.error.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(found.error);
        return {LocatorInputKind::HostName, {}, {}, QStringLiteral("No address found for %1%2").arg(name, why)};
    }
    const QString address = QString::fromStdString(FormatAddress(*found.address));
    LocatorAnswer answer = LocateText(address, databasePath);
    answer.kind = LocatorInputKind::HostName;
    QString strip = QStringLiteral("%1 \u2192 %2").arg(name, address);
    if (!answer.strip.isEmpty())
        strip += kSeparator + answer.strip;
    answer.strip = strip;
    return answer;
}

}  // namespace quorvane
