/*
 * Turns the candidate row that a "BeginRange <= ?" lookup returns into checked bounds for one
 * address. Bound4 and Bound6 read a row's bounds in each family's stored form. RowHolds rebinds a
 * reused statement, steps it once and accepts the row only when its end reaches the address.
 * ColumnBytes views a column's bytes in place, and Bound6 relies on it.
 */
#include "locator/range_rows.h"

#include <cmath>
#include <sqlite3.h>

namespace quorvane {

namespace {

// An IPv4 bound as the table holds it; nullopt for anything but an integer in 0..4294967295.
std::optional<uint32_t> Bound4(sqlite3_stmt* stmt, int column)
{
    // INTEGER and FLOAT columns are both accepted. Any other storage class, or a value outside
    // 0..4294967295, gives nullopt.
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER: {
        const sqlite3_int64 v = sqlite3_column_int64(stmt, column);
        if (v >= 0 && v <= 4294967295LL)
            return static_cast<uint32_t>(v);
        return std::nullopt;
    }
    case SQLITE_FLOAT: {
        const double v = sqlite3_column_double(stmt, column);
        if (v >= 0.0 && v <= 4294967295.0)
            return static_cast<uint32_t>(std::floor(v));
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

std::optional<Ipv6Number> Bound6(sqlite3_stmt* stmt, int column)
{
    const std::string_view bytes = ColumnBytes(stmt, column);
    // Only a blob of exactly 16 bytes is an IPv6 bound. A 16-byte text value or a 4-byte blob is
    // rejected.
    if (sqlite3_column_type(stmt, column) != SQLITE_BLOB || bytes.size() != 16)
        return std::nullopt;
    return Ipv6FromBytes(reinterpret_cast<const unsigned char*>(bytes.data()));
}

}  // namespace

std::string_view ColumnBytes(sqlite3_stmt* stmt, int column)
{
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, column));
    // A null pointer comes back both for NULL and for a zero-length value. Either one gives an
    // empty view.
    return bytes ? std::string_view(bytes, static_cast<size_t>(sqlite3_column_bytes(stmt, column)))
                 : std::string_view();
}

bool RowHolds(sqlite3_stmt* stmt, const IpAddress& address, IpAddress& first, IpAddress& last, int& failed)
{
    failed = SQLITE_OK;
    // The reset lets the same prepared statement be bound and stepped again for each address.
    sqlite3_reset(stmt);
    if (address.v6) {
        unsigned char key[16];
        Ipv6Bytes(address.number, key);
        // SQLITE_TRANSIENT makes SQLite copy the key, because key is a local array.
        sqlite3_bind_blob(stmt, 1, key, 16, SQLITE_TRANSIENT);
    } else {
        sqlite3_bind_int64(stmt, 1, address.v4);
    }
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE)
        return false;
    if (rc != SQLITE_ROW) {
        sqlite3_reset(stmt);
        failed = rc;
        return false;
    }
    if (address.v6) {
        const std::optional<Ipv6Number> begin = Bound6(stmt, 0), end = Bound6(stmt, 1);
        // The row begins at or below the address. If its end lies below the address, the address
        // falls in the gap after that row.
        if (!begin || !end || *end < address.number)
            return false;
        first = {true, 0, *begin};
        last = {true, 0, *end};
        return true;
    }
    const std::optional<uint32_t> end = Bound4(stmt, 1);
    if (!end || *end < address.v4)
        return false;
    // An unreadable IPv4 begin falls back to the address itself. An unreadable end rejects the
    // row.
    first = {false, Bound4(stmt, 0).value_or(address.v4), {}};
    last = {false, *end, {}};
    return true;
}

}  // namespace quorvane
