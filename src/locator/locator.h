#pragma once
// Many lookups against one open GPS.db, IPv4 and IPv6, with special-purpose blocks named. Reads
// the packed index of a family the first time that family is asked for, when its row count and
// checksum agree with meta; otherwise asks the tables, row by row, with the same answers.

#include "locator/ip_address.h"
#include "locator/range_database.h"
#include "locator/range_index.h"

#include <optional>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace quorvane {

struct Location {
    enum class Kind { None, Country, Special };
    Kind kind = Kind::None;
    std::string_view code;  // empty for a special-purpose block
    std::string_view name;  // country, or the block's registry name
    IpAddress first;  // the matched (flattened) range
    IpAddress last;
};

class Locator {
public:
    enum class Source { Auto, Tables };
    // Throws LocatorError when the file cannot be opened or has no GPS table.
    explicit Locator(const std::string& databasePath, Source source = Source::Auto);
    ~Locator();
    Locator(const Locator&) = delete;
    Locator& operator=(const Locator&) = delete;

    // The views stay valid until the next Find. Throws LocatorError when the file fails.
    Location Find(const IpAddress& address);
    // Whether lookups of this family come from the packed index (after a first Find of it).
    bool Indexed(bool v6) const { return v6 ? index6_.has_value() : index4_.has_value(); }

private:
    template <typename Key>
    std::optional<RangeIndex<Key>> LoadIndex(int family);
    Location FromTables(const IpAddress& address);
    sqlite3_stmt* Prepare(const char* sql, bool required);

    RangeDatabase db_;
    Source source_;
    bool tried4_ = false, tried6_ = false;
    std::optional<RangeIndex4> index4_;
    std::optional<RangeIndex6> index6_;
    sqlite3_stmt* country4_ = nullptr;
    sqlite3_stmt* special4_ = nullptr;
    sqlite3_stmt* country6_ = nullptr;
    sqlite3_stmt* special6_ = nullptr;
    bool prepared6_ = false;
    std::string code_, name_;  // the table answer the views point into
};

}  // namespace quorvane
