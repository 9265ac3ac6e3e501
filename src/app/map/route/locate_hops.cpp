/*
 * Attaches an owner and a map position to each parsed trace hop. LocateTrace reads the hops, loads
 * the country positions, opens a Locator on the same file and passes LocatorOwnerOf to LocateHops.
 * LocateHops asks for each answered hop's owner and looks up its country code in the positions.
 * The callables returned by LocatorCountryOf and LocatorOwnerOf hold the locator by reference, so
 * it must outlive them; LocateTrace keeps it alive for the whole call.
 */
#include "app/map/route/locate_hops.h"

#include "app/map/route/country_positions.h"
#include "locator/locator.h"

namespace quorvane::route {
namespace {

QString FromView(std::string_view text)
{
    // Copies the bytes as UTF-8 with an explicit length, so the view need not end in a null.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::vector<LocatedHop> LocateHops(const std::vector<TraceHop>& hops, const OwnerOfAddress& ownerOf,
                                   const std::map<QString, HopPlace>& positions)
{
    std::vector<LocatedHop> located;
    located.reserve(hops.size());
    for (const TraceHop& hop : hops) {
        // Each hop starts with no place and a default owner, and the trace hop itself is copied
        // in.
        LocatedHop l{hop.number, std::nullopt, hop, {}};
        // An unanswered hop has no address, so it skips the lookup and keeps the default owner.
        if (!hop.address.isEmpty()) {
            l.owner = ownerOf(hop.address);
            // An empty or unknown country code finds nothing here, which leaves the place unset.
            if (const auto at = positions.find(l.owner.countryCode); at != positions.end())
                l.place = at->second;
        }
        located.push_back(std::move(l));
    }
    return located;
}

std::vector<LocatedHop> LocateHops(const std::vector<TraceHop>& hops, const CountryOfAddress& countryOf,
                                   const std::map<QString, HopPlace>& positions)
{
    // Wraps countryOf as an owner built from its text alone; the other fields keep their defaults.
    return LocateHops(hops, OwnerOfAddress([&](const QString& address) {
                          return HopOwner{countryOf(address), {}, {}, {}};
                      }),
                      positions);
}

CountryOfAddress LocatorCountryOf(Locator& locator)
{
    return [&locator](const QString& address) {
        const std::optional<IpAddress> parsed = ParseAddress(address.toStdString());
        // Text that does not parse as an address gives the empty code without reaching the
        // database.
        if (!parsed)
            return QString();
        const Location found = locator.Find(*parsed);
        // Any answer other than a country gives the empty text.
        return found.kind == Location::Kind::Country ? FromView(found.code) : QString();
    };
}

OwnerOfAddress LocatorOwnerOf(Locator& locator)
{
    return [&locator](const QString& address) {
        HopOwner owner;
        const std::optional<IpAddress> parsed = ParseAddress(address.toStdString());
        if (!parsed)
            return owner;
        const Locator::Both found = locator.FindWithAs(*parsed);
        // The country and the AS are filled independently, so an owner can have either one without
        // the other.
        if (found.location.kind == Location::Kind::Country) {
            owner.countryCode = FromView(found.location.code);
            owner.country = FromView(found.location.name);
        }
        if (found.as) {
            owner.asn = found.as->number;
            owner.organisation = FromView(found.as->organisation);
        }
        return owner;
    };
}

std::vector<LocatedHop> LocateTrace(const QString& traceOutput, const std::string& databasePath)
{
    const std::vector<TraceHop> hops = ReadTraceHops(traceOutput);
    const std::map<QString, HopPlace> positions = ReadCountryPositions(databasePath);
    // Thirty hops at most: the tables' keys answer them without loading a packed index.
    Locator locator(databasePath, Locator::Source::Tables);
    return LocateHops(hops, LocatorOwnerOf(locator), positions);
}

}  // namespace quorvane::route
