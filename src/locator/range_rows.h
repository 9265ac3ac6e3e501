#pragma once
// Reading GPS.db's range tables row by row: the candidate row for an address through the primary
// key on BeginRange.

#include "locator/ip_address.h"

#include <optional>
#include <string_view>

struct sqlite3_stmt;

namespace quorvane {

// A column's bytes, valid until the statement moves on; empty for null.
std::string_view ColumnBytes(sqlite3_stmt* stmt, int column);

// Steps stmt, a "SELECT BeginRange, EndRange, ... WHERE BeginRange <= ?1 ORDER BY BeginRange
// DESC LIMIT 1" of address's family, and tells whether the row it found holds address; then its
// bounds are in first and last and the row's other columns can be read. False for no row or a
// row with bounds the table should not hold. A failing step resets stmt and returns SQLITE's
// code in failed (else SQLITE_OK).
bool RowHolds(sqlite3_stmt* stmt, const IpAddress& address, IpAddress& first, IpAddress& last, int& failed);

}  // namespace quorvane
