/*
 * Looks up one column of the range that holds a dotted IPv4 address. It turns the text into a
 * number, maps the column name, opens the database and selects that column, then converts the cell
 * to a QVariant by its storage type.
 */
#include "locator/get_country_from_ip.h"

#include "locator/address_text.h"
#include "locator/range_database.h"

namespace quorvane {

QVariant GetCountryFromIP(const QString& address, const QString& column, const std::string& databasePath)
{
    const std::optional<double> n = AddressNumber(address);
    if (!n)
        return QString();
    const char* name = ColumnName(column.toStdString());
    if (!name)
        return QString();
    RangeDatabase db(databasePath);
    db.Select({name});
    if (!db.Find(*n))
        return QString();
    switch (db.Type(0)) {
    case RangeDatabase::Cell::Integer: return QVariant(static_cast<qlonglong>(db.Integer(0)));
    case RangeDatabase::Cell::Real: return QVariant(db.Real(0));
    case RangeDatabase::Cell::Text:
        return QVariant(QString::fromUtf8(db.Text(0).data(), static_cast<qsizetype>(db.Text(0).size())));
    // A null cell gives the empty text, like each failed step above, never an invalid QVariant.
    case RangeDatabase::Cell::Null: break;
    }
    return QString();
}

}  // namespace quorvane
