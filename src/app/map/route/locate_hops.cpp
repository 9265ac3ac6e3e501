#include "app/map/route/locate_hops.h"

#include "app/map/route/country_positions.h"
#include "locator/locator.h"

namespace quorvane::route {

std::vector<LocatedHop> LocateHops(const std::vector<TraceHop>& hops, const CountryOfAddress& countryOf,
                                   const std::map<QString, HopPlace>& positions)
{
    std::vector<LocatedHop> located;
    located.reserve(hops.size());
    for (const TraceHop& hop : hops) {
        LocatedHop l{hop.number, std::nullopt};
        if (!hop.address.isEmpty()) {
            if (const auto at = positions.find(countryOf(hop.address)); at != positions.end())
                l.place = at->second;
        }
        located.push_back(std::move(l));
    }
    return located;
}

CountryOfAddress LocatorCountryOf(Locator& locator)
{
    return [&locator](const QString& address) {
        const std::optional<IpAddress> parsed = ParseAddress(address.toStdString());
        if (!parsed)
            return QString();
        const Location found = locator.Find(*parsed);
        return found.kind == Location::Kind::Country ? QString::fromUtf8(found.code.data(), found.code.size())
                                                     : QString();
    };
}

std::vector<LocatedHop> LocateTrace(const QString& traceOutput, const std::string& databasePath)
{
    const std::vector<TraceHop> hops = ReadTraceHops(traceOutput);
    const std::map<QString, HopPlace> positions = ReadCountryPositions(databasePath);
    Locator locator(databasePath);
    return LocateHops(hops, LocatorCountryOf(locator), positions);
}

}  // namespace quorvane::route
