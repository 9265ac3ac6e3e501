/*
 * Loads the GPS table's ranges into parallel vectors in BeginRange order. Each row's code and
 * country are stored once in answers and referred to by index. Find then runs a binary search on
 * the begins. Load rejects the whole table when a bound is not a whole number in 0..4294967295, or
 * when the begins do not strictly ascend, since Find's search relies on both.
 */
#include "app/locator/range_table.h"

#include "app/locator/locator_error.h"
#include "app/locator/range_database.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sqlite3.h>
#include <string_view>
#include <unordered_map>

namespace quorvane {

namespace {

std::optional<uint32_t> Bound(sqlite3_stmt* stmt, int column)
{
    // Accepts an integer, or a whole-valued float, in the unsigned 32-bit range; text, blobs and
    // NULL give nullopt.
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER: {
        const sqlite3_int64 v = sqlite3_column_int64(stmt, column);
        if (v >= 0 && v <= 4294967295LL)
            return static_cast<uint32_t>(v);
        return std::nullopt;
    }
    case SQLITE_FLOAT: {
        const double v = sqlite3_column_double(stmt, column);
        if (v >= 0.0 && v <= 4294967295.0 && std::floor(v) == v)
            return static_cast<uint32_t>(v);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::string_view ColumnText(sqlite3_stmt* stmt, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    // The length comes from sqlite3_column_bytes after the text is fetched, so embedded NUL bytes
    // stay in the view; a NULL column reads as empty.
    return text ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column)))
                : std::string_view();
}

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    // Finalizes on every return path, including the early nullopt; finalizing a null statement
    // does nothing.
    ~Statement() { sqlite3_finalize(stmt); }
};

}  // namespace

std::optional<RangeTable> RangeTable::Load(const RangeDatabase& db)
{
    Statement s;
    if (sqlite3_prepare_v2(db.Handle(),
                           "SELECT BeginRange, EndRange, Code, Country FROM GPS ORDER BY BeginRange",
                           -1, &s.stmt, nullptr) != SQLITE_OK)
        db.Fail();

    RangeTable table;
    // Few distinct answers repeat over many rows: a slot per two-letter code finds most of them
    // without hashing.
    constexpr uint32_t none = UINT32_MAX;
    std::array<uint32_t, 26 * 26> byCode;
    byCode.fill(none);
    std::unordered_map<std::string, uint32_t> byText;

    int rc;
    while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
        const std::optional<uint32_t> begin = Bound(s.stmt, 0);
        const std::optional<uint32_t> end = Bound(s.stmt, 1);
        if (!begin || !end || (!table.begins.empty() && *begin <= table.begins.back()))
            return std::nullopt;
        const std::string_view code = ColumnText(s.stmt, 2);
        const std::string_view country = ColumnText(s.stmt, 3);

        uint32_t* slot = nullptr;
        // Only two uppercase ASCII letters get a slot: "US" goes to 20 × 26 + 18 = 538.
        if (code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z')
            slot = &byCode[static_cast<size_t>((code[0] - 'A') * 26 + (code[1] - 'A'))];
        uint32_t index = none;
        // The slot holds the last answer seen for the code. A code seen with a different country
        // falls through to the map, and the slot is pointed at that answer.
        if (slot && *slot != none && table.answers[*slot].country == country) {
            index = *slot;
        } else {
            std::string key;
            // The NUL between code and country keeps "AB" + "C" apart from "A" + "BC".
            key.append(code).push_back('\0');
            key.append(country);
            auto [it, added] = byText.try_emplace(std::move(key), static_cast<uint32_t>(table.answers.size()));
            if (added)
                table.answers.push_back({std::string(code), std::string(country)});
            index = it->second;
            if (slot)
                *slot = index;
        }
        table.begins.push_back(*begin);
        table.ends.push_back(*end);
        table.answerOf.push_back(index);
    }
    if (rc != SQLITE_DONE)
        db.Fail();
    return table;
}

const RangeTable::Answer* RangeTable::Find(uint32_t key) const
{
    // upper_bound finds the first begin above key, so the row before it has the last begin not
    // above key. Example: with begins {0, 100} and ends {50, 200}, key 150 matches row 1, and key
    // 75 falls in the gap and gives nullptr.
    const auto after = std::upper_bound(begins.begin(), begins.end(), key);
    if (after == begins.begin())
        return nullptr;
    const size_t i = static_cast<size_t>(after - begins.begin()) - 1;
    return ends[i] >= key ? &answers[answerOf[i]] : nullptr;
}

}  // namespace quorvane
