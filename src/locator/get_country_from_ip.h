#pragma once

#include "locator/database_path.h"

#include <QString>
#include <QVariant>

#include <string>

namespace quorvane {

// The value of one column (BeginRange, EndRange, Country or Code, any case) of the range that
// holds the dotted address, or the empty text: for a text without exactly three dots, another
// column name, an address number outside 0..4294967295, no matching range or a null value.
// Opens the file read-only for this call alone. Throws LocatorError when the file cannot answer
// and OverflowError for more than 32767 dots.
QVariant GetCountryFromIP(const QString& address, const QString& column,
                          const std::string& databasePath = DefaultDatabasePath());

}  // namespace quorvane
