#include "locator/range_table.h"

#include "locator/locator_error.h"
#include "locator/range_database.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <sqlite3.h>
#include <sys/stat.h>
#include <string_view>
#include <unordered_map>

namespace quorvane {

namespace {

std::optional<uint32_t> KeyBound(sqlite3_int64 v)
{
    if (v >= 0 && v <= 4294967295LL)
        return static_cast<uint32_t>(v);
    return std::nullopt;
}

std::optional<uint32_t> Bound(sqlite3_stmt* stmt, int column)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        return KeyBound(sqlite3_column_int64(stmt, column));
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

// As a blob: the bytes straight from the page, where asking for text would copy them to add a NUL.
std::string_view ColumnText(sqlite3_stmt* stmt, int column)
{
    const auto* text = static_cast<const char*>(sqlite3_column_blob(stmt, column));
    return text ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column)))
                : std::string_view();
}

// Distinct (code, country) pairs. Few of them repeat over many rows: a slot per two-letter code
// finds most without hashing.
class Answers {
public:
    Answers() { byCode_.fill(none); }
    uint32_t IndexOf(std::string_view code, std::string_view country)
    {
        uint32_t* slot = nullptr;
        if (code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z')
            slot = &byCode_[static_cast<size_t>((code[0] - 'A') * 26 + (code[1] - 'A'))];
        if (slot && *slot != none && list[*slot].country == country)
            return *slot;
        std::string key;
        key.append(code).push_back('\0');
        key.append(country);
        const auto [it, added] = byText_.try_emplace(std::move(key), static_cast<uint32_t>(list.size()));
        if (added)
            list.push_back({std::string(code), std::string(country)});
        if (slot)
            *slot = it->second;
        return it->second;
    }
    std::vector<RangeTable::Answer> list;

private:
    static constexpr uint32_t none = UINT32_MAX;
    std::array<uint32_t, 26 * 26> byCode_;
    std::unordered_map<std::string, uint32_t> byText_;
};

}  // namespace

std::optional<RangeTable> RangeTable::Load(const RangeDatabase& db)
{
    // Every page is read once: map them rather than copy each in.
    sqlite3_exec(db.Handle(), "PRAGMA mmap_size = 268435456", nullptr, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db.Handle(), "SELECT BeginRange, EndRange, Code, Country FROM GPS ORDER BY BeginRange",
                           -1, &stmt, nullptr) != SQLITE_OK)
        db.Fail();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalize(stmt, sqlite3_finalize);

    // BeginRange as the table's integer key cannot be anything but an integer: no need to ask.
    bool integerKey = false;
    {
        sqlite3_stmt* info = nullptr;
        if (sqlite3_prepare_v2(db.Handle(),
                               "SELECT count(*) = 1 AND sum(pk = 1 AND name = 'BeginRange' COLLATE NOCASE"
                               " AND type = 'INTEGER' COLLATE NOCASE) = 1 FROM pragma_table_info('GPS') WHERE pk > 0",
                               -1, &info, nullptr) == SQLITE_OK &&
            sqlite3_step(info) == SQLITE_ROW)
            integerKey = sqlite3_column_int(info, 0) == 1;
        sqlite3_finalize(info);
    }

    RangeTable table;
    // A row takes at least 8 bytes of the file: room for all of them up front, so the vectors
    // never move (memory reserved but not written to costs nothing).
    struct stat info {};
    if (::stat(db.Path().c_str(), &info) == 0 && info.st_size > 0) {
        const auto most = static_cast<size_t>(info.st_size) / 8;
        table.begins_.reserve(most);
        table.ends_.reserve(most);
        table.answerOf_.reserve(most);
    }
    Answers answers;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const std::optional<uint32_t> begin = integerKey ? KeyBound(sqlite3_column_int64(stmt, 0)) : Bound(stmt, 0);
        const std::optional<uint32_t> end = Bound(stmt, 1);
        if (!begin || !end || (!table.begins_.empty() && *begin <= table.begins_.back()))
            return std::nullopt;
        table.begins_.push_back(*begin);
        table.ends_.push_back(*end);
        table.answerOf_.push_back(answers.IndexOf(ColumnText(stmt, 2), ColumnText(stmt, 3)));
    }
    if (rc != SQLITE_DONE)
        db.Fail();
    table.answers_ = std::move(answers.list);

    table.firstOf_.assign((1u << 16) + 1, 0);
    size_t row = 0;
    for (uint32_t high = 0; high <= (1u << 16); ++high) {
        while (row < table.begins_.size() && (table.begins_[row] >> 16) < high)
            ++row;
        table.firstOf_[high] = static_cast<uint32_t>(row);
    }
    return table;
}

const RangeTable::Answer* RangeTable::Find(uint32_t key) const
{
    const uint32_t high = key >> 16;
    const auto from = begins_.begin() + firstOf_[high];
    const auto after = std::upper_bound(from, begins_.begin() + firstOf_[high + 1], key);
    if (after == begins_.begin())
        return nullptr;
    const size_t i = static_cast<size_t>(after - begins_.begin()) - 1;
    return ends_[i] >= key ? &answers_[answerOf_[i]] : nullptr;
}

}  // namespace quorvane
