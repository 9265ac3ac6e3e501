/*
 * Finds the country and AS of route addresses in a local database. The Locator is opened at the
 * first address that parses and not earlier. Every result is cached by address text in known_, so
 * each address is looked up at most once. A LocatorError closes the Locator and sets failed_,
 * after which each new address gets an empty place. Text that does not parse also gets an empty
 * place.
 */
#include "app/route_watch_window/hop_places.h"

#include "locator/locator.h"
#include "locator/locator_error.h"

#include <utility>

namespace quorvane {
namespace {

QString Text(std::string_view view)
{
    return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
}

HopPlace PlaceFrom(const Locator::Both& found)
{
    HopPlace place;
    if (found.location.kind != Location::Kind::None) {
        place.code = Text(found.location.code);
        place.name = Text(found.location.name);
    }
    if (found.as) {
        place.asNumber = found.as->number;
        place.organisation = Text(found.as->organisation);
    }
    return place;
}

}  // namespace

QString HopPlace::CountryText() const
{
    // Without a code only the name shows. With both, "United States" and "US" give "United States
    // (US)".
    return code.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, code);
}

QString HopPlace::AsText() const
{
    // trimmed drops the trailing space when the organisation is empty, leaving "AS64500".
    return asNumber ? QStringLiteral("AS%1 %2").arg(*asNumber).arg(organisation).trimmed() : QString();
}

HopPlaces::HopPlaces(std::string databasePath) : databasePath_(std::move(databasePath))
{}

HopPlaces::~HopPlaces() = default;

const HopPlace& HopPlaces::Of(const QString& address)
{
    if (const auto known = known_.constFind(address); known != known_.constEnd())
        return *known;
    HopPlace place;
    const std::optional<IpAddress> parsed = ParseAddress(address.toStdString());
    if (parsed && !failed_) {
        try {
            // Building the Locator is inside the try, so a LocatorError while opening the database
            // is handled like a failed lookup.
            if (!locator_)
                // A route's few addresses: the tables' keys, no packed index in memory.
                locator_ = std::make_unique<Locator>(databasePath_, Locator::Source::Tables);
            place = PlaceFrom(locator_->FindWithAs(*parsed));
        } catch (const LocatorError&) {
            // Without the database the route still shows, without places; no retry every second.
            failed_ = true;
            locator_.reset();
        }
    }
    // Empty places are cached too, so text that is no address, or addresses seen after a failure,
    // are not parsed again.
    return *known_.insert(address, place);
}

}  // namespace quorvane
