/*
 * Builds the list of data sets from the meta entries of GPS.db. Each "prefix.field" entry is
 * grouped under its prefix, and its value is stored when the field is name, version, date or
 * licence. The groups are then sorted by their rank in the known table, then by key.
 * DescribeDataSet turns one group into a single display line.
 */
#include "locator/data_sets.h"

#include "locator/gps_tables.h"
#include "locator/range_database.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quorvane {

namespace {

// key is the meta prefix to match; title is what the line shows for it.
struct KnownSet {
    const char* key;
    const char* title;
};

// clang-format off
constexpr std::array<KnownSet, 5> known = {{
    {"country", "Country ranges"},
    {"asn",     "AS ranges"},
    {"special", "Special-purpose registry"},
    {"names",   "Country names"},
    {"map",     "World map"},
}};
// clang-format on

size_t Rank(const std::string& key)
{
    // An unknown key finds no entry and ranks known.size(), which places it after all five known
    // sets.
    const auto it = std::find_if(known.begin(), known.end(), [&](const KnownSet& k) { return key == k.key; });
    return static_cast<size_t>(it - known.begin());
}

}  // namespace

std::vector<DataSet> ReadDataSets(const std::string& databasePath)
{
    const RangeDatabase db(databasePath);
    std::vector<DataSet> sets;
    for (const auto& [name, value] : MetaEntries(db.Handle())) {
        // For a name without a dot, dot is npos: key is the whole name, and npos + 1 wraps to 0,
        // so field is the whole name too.
        const size_t dot = name.find('.');
        const std::string key = name.substr(0, dot);
        const std::string_view field = std::string_view(name).substr(dot + 1);
        // Linear search; the sets keep first-seen order until the sort below.
        auto set = std::find_if(sets.begin(), sets.end(), [&](const DataSet& s) { return s.key == key; });
        if (set == sets.end()) {
            const size_t rank = Rank(key);
            set = sets.insert(sets.end(), {key, rank < known.size() ? known[rank].title : key, {}, {}, {}, {}});
        }
        // Any other field is skipped, and a repeated field keeps the last value read.
        std::string* slot = field == "name" ? &set->name
            : field == "version"            ? &set->version
            : field == "date"               ? &set->date
            : field == "licence"            ? &set->licence
                                            : nullptr;
        if (slot)
            *slot = value;
    }
    std::sort(sets.begin(), sets.end(), [](const DataSet& a, const DataSet& b) {
        const size_t ra = Rank(a.key), rb = Rank(b.key);
        // Ranks are equal only between unknown keys, which then go in key order.
        return ra != rb ? ra < rb : a.key < b.key;
    });
    return sets;
}

std::string DescribeDataSet(const DataSet& set)
{
    std::string line = set.title + ":";
    std::string separator = " ";
    for (const std::string* part : {&set.name, &set.version, &set.date, &set.licence}) {
        if (part->empty())
            continue;
        line += separator + *part;
        // A space follows the name and a comma follows anything else. For example, name N, version
        // V and date D give "Title: N V, D", while version V and licence L alone give "Title: V,
        // L".
        separator = part == &set.name ? " " : ", ";
    }
    return line;
}

}  // namespace quorvane
