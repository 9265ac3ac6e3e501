/*
 * Looks up one named column for an address through a RangeDatabase opened on each call. A bad
 * address or column, no matching range or an invalid value each give an empty string rather than a
 * null QVariant.
 */
#include "app/locator/get_country_from_ip.h"

#include "app/locator/address_number.h"
#include "app/locator/range_database.h"

namespace quorvane {

QVariant GetCountryFromIP(const QString& address, const QString& column,
                          const std::string& databasePath)
{
    const std::optional<double> n = AddressNumber(address);
    if (!n)
        return QString();
    const char* name = ColumnName(column);
    if (!name)
        return QString();
    RangeDatabase db(databasePath);
    db.Select({name});
    if (!db.Find(*n))
        return QString();
    const QVariant value = db.Value(0);
    return value.isValid() ? value : QVariant(QString());
}

}  // namespace quorvane
