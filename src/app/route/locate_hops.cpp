/*
 * Pairs each traced hop with a map place by asking countryOf for the code of its address and
 * looking that code up in positions.
 */
#include "app/route/locate_hops.h"

namespace quorvane::route {

std::vector<LocatedHop> LocateHops(const std::vector<TraceHop>& hops, const CountryOfAddress& countryOf,
                                   const std::map<QString, HopPlace>& positions)
{
    std::vector<LocatedHop> located;
    located.reserve(hops.size());
    for (const TraceHop& hop : hops) {
        LocatedHop l{hop.number, std::nullopt};
        // An unanswered hop carries no address. It stays without a place, and countryOf is not
        // called for it.
        if (!hop.address.isEmpty()) {
            if (const auto at = positions.find(countryOf(hop.address)); at != positions.end())
                l.place = at->second;
        }
        located.push_back(std::move(l));
    }
    return located;
}

}  // namespace quorvane::route
