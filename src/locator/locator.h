#pragma once
// Many lookups against one open GPS.db, IPv4 and IPv6: the country (special-purpose blocks named)
// and the AS of an address. Maps a family's packed index from the file the first time that family
// is asked for, when it lies where meta places it and its row count and checksum agree with meta:
// the country index for Find, and the AS index beside it for FindWithAs. Otherwise asks the
// tables, row by row, with the same answers.

#include "locator/ip_address.h"
#include "locator/range_database.h"
#include "locator/range_index.h"

#include <cstdint>
#include <functional>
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

// The autonomous system that announces an address.
struct AsOwner {
    uint32_t number = 0;
    std::string_view organisation;
    IpAddress first;  // the AS range that holds the address
    IpAddress last;
    // From a packed index: the digits and the organisation, each after a tab, when the
    // organisation needs no escaping (printable ASCII, no backslash or quote); else empty.
    std::string_view tabbed;
};

class Locator {
public:
    enum class Source { Auto, Tables };
    // Throws LocatorError when the file cannot be opened or has no GPS table.
    explicit Locator(const std::string& databasePath, Source source = Source::Auto);
    ~Locator();
    Locator(const Locator&) = delete;
    Locator& operator=(const Locator&) = delete;

    struct Both {
        Location location;
        // nullopt when no AS range holds the address: special-purpose addresses never do, nor
        // does anything in a file without AS tables.
        std::optional<AsOwner> as;
    };

    // The views stay valid until the next lookup. Each throws LocatorError when the file fails.
    Location Find(const IpAddress& address);
    // The same Location, and the AS.
    Both FindWithAs(const IpAddress& address);
    // What a batch asks beyond the country or block: the AS, and the first and last address of
    // each range. Without bounds, first and last hold nothing to rely on: a bulk run that writes
    // none saves reading them, which cost it more than its answers' bytes.
    struct Asked {
        bool as = false;
        bool bounds = true;
    };
    // Find (as is nullopt) or FindWithAs of each of count addresses, handed to use in order with
    // its position; the views stay valid during that call. Through a packed index the memory of
    // a few dozen lookups is fetched at once: one by one, each would wait for its own.
    void FindEach(const IpAddress* addresses, size_t count, Asked asked,
                  const std::function<void(size_t, const Both&)>& use);

    // Whether lookups of this family come from a packed index (after a first one).
    bool Indexed(bool v6) const { return v6 ? country6_.index.has_value() : country4_.index.has_value(); }
    bool IndexedWithAs(bool v6) const { return v6 ? as6Index_.index.has_value() : as4Index_.index.has_value(); }
    // Whether batch lookups without bounds come from the joint index (after a first one).
    bool IndexedJointly(bool v6) const { return v6 ? joint6_.index.has_value() : joint4_.index.has_value(); }

private:
    // One family and kind: its packed index once tried, else its table's lookup.
    template <typename Index>
    struct Lookup {
        bool tried = false;
        std::optional<Index> index;
        sqlite3_stmt* table = nullptr;  // the countries'
        sqlite3_stmt* special = nullptr;  // the special-purpose blocks'
    };
    // The index, or nullptr when the tables must answer. Asked once a lookup and once a batch
    // call: what a first asking read is kept.
    template <typename Index>
    const Index* Loaded(Lookup<Index>& lookup, const char* metaPrefix, int family)
    {
        if (lookup.tried)
            return lookup.index ? &*lookup.index : nullptr;
        return Load(lookup, metaPrefix, family);
    }
    template <typename Index>
    const Index* Load(Lookup<Index>& lookup, const char* metaPrefix, int family);
    // Call use with the packed index of address's family, if there is one; false when the
    // tables must answer.
    template <typename Index4, typename Index6, typename Use>
    bool WithIndex(const IpAddress& address, Lookup<Index4>& four, Lookup<Index6>& six, const char* metaPrefix,
                   Use&& use);
    template <typename Use>
    bool WithCountryIndex(const IpAddress& address, Use&& use);
    template <typename Use>
    bool WithAsIndex(const IpAddress& address, Use&& use);
    // FindEach through a joint index, for addresses of its family; false when there is none.
    template <typename Joint>
    bool JointEach(const Joint* joint, const IpAddress* addresses, size_t count,
                   const std::function<void(size_t, const Both&)>& use);
    Location CountryFromTables(const IpAddress& address);
    std::optional<AsOwner> AsFromTables(const IpAddress& address);
    sqlite3_stmt* Prepare(const char* sql, bool required);

    RangeDatabase db_;
    Source source_;
    Lookup<RangeIndex4> country4_;
    Lookup<RangeIndex6> country6_;
    Lookup<AsIndex4> as4Index_;
    Lookup<AsIndex6> as6Index_;
    Lookup<JointIndex4> joint4_;
    Lookup<JointIndex6> joint6_;
    sqlite3_stmt* as4_ = nullptr;
    sqlite3_stmt* as6_ = nullptr;
    sqlite3_stmt* asName_ = nullptr;
    bool prepared6_ = false, preparedAs_ = false;
    std::string code_, name_, organisation_;  // the table answers the views point into
};

}  // namespace quorvane
