// Builds the range database GPS.db from the committed address-range CSVs (gzipped), the list of
// special-purpose blocks and the ISO 3166-1 country list: flattened, disjoint country and AS
// ranges with the special-purpose blocks cut out, those blocks in tables of their own, a packed
// index of each family and kind for bulk lookups, and meta describing each data set.

#include "country_names.h"
#include "country_points.h"
#include "gps_db_writer.h"
#include "source_facts.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorvane {
namespace {

// Printed with argv[0] filling the %s; the flags shown without brackets are the ones Parse
// requires.
constexpr const char* usage =
    "usage: %s --csv IPV4.csv.gz [--csv6 IPV6.csv.gz] --source SOURCE\n"
    "       [--asn ASN-IPV4.csv.gz] [--asn6 ASN-IPV6.csv.gz] [--special BLOCKS.tsv]\n"
    "       [--countries COUNTRIES.topo.json] --names iso_3166-1.json\n"
    "       [--about SET=SOURCE]... --out GPS.db\n"
    "--source describes the country ranges; --about another data set (asn, special, names, map),\n"
    "which meta then describes under the prefix SET. AS data needs --about asn=SOURCE.\n";

// An empty string means the flag was not given.
struct Options {
    std::string csv, csv6, asn, asn6, special, countries, names, source, out;
    std::vector<std::pair<std::string, std::string>> about;  // set, SOURCE file
};

// Every range's code must have a name in the ISO list; it throws at the first unknown code. Run
// applies it to the raw source rows, before flattening.
template <typename Key>
void CheckCodes(const std::vector<Range<Key>>& ranges, const std::map<std::string, std::string>& names,
                const std::string& path)
{
    for (const Range<Key>& r : ranges) {
        if (!names.count(r.code))
            throw std::runtime_error(path + ": no country name for code '" + r.code + "'");
    }
}

// Each SOURCE fact is stored under the set's prefix; for example, name=X under "asn" becomes meta
// "asn.name". A later --about for the same set overwrites keys it repeats.
void Describe(std::map<std::string, std::string>& meta, const std::string& set, const std::string& sourcePath)
{
    for (const auto& [key, value] : ReadSourceFacts(sourcePath))
        meta[set + "." + key] = value;
}

int Run(const Options& o)
{
    GpsData data;
    data.names = ReadCountryNames(o.names);
    Describe(data.meta, "country", o.source);
    bool asDescribed = false;
    for (const auto& [set, path] : o.about) {
        Describe(data.meta, set, path);
        asDescribed = asDescribed || set == "asn";
    }
    // Checked before any range file is read, so missing credit fails fast.
    if ((!o.asn.empty() || !o.asn6.empty()) && !asDescribed)
        throw std::runtime_error("AS data needs --about asn=SOURCE: its licence must be credited");
    // Without --special, the block list and both special range lists stay empty.
    data.special = o.special.empty() ? SpecialRanges{} : ReadSpecialRanges(o.special);

    const std::vector<SourceRange> source = ReadCountryRanges<uint32_t>(o.csv);
    CheckCodes(source, data.names, o.csv);
    std::vector<SourceRange6> source6;
    if (!o.csv6.empty()) {
        source6 = ReadCountryRanges<Ipv6Number>(o.csv6);
        CheckCodes(source6, data.names, o.csv6);
    }
    data.countries4 = CutOut(FlattenRanges(source), data.special.v4);
    data.countries6 = CutOut(FlattenRanges(source6), data.special.v6);
    // Meta records row counts both before and after flattening and cutting out the special blocks.
    data.meta["country.source_rows4"] = std::to_string(source.size());
    data.meta["country.source_rows6"] = std::to_string(source6.size());
    data.meta["country.rows4"] = std::to_string(data.countries4.size());
    data.meta["country.rows6"] = std::to_string(data.countries6.size());

    // Special-purpose addresses belong to no AS either, whatever the source says.
    const std::vector<AsRange<uint32_t>> as =
        o.asn.empty() ? std::vector<AsRange<uint32_t>>{} : ReadAsRanges<uint32_t>(o.asn);
    const std::vector<AsRange<Ipv6Number>> as6 =
        o.asn6.empty() ? std::vector<AsRange<Ipv6Number>>{} : ReadAsRanges<Ipv6Number>(o.asn6);
    data.as4 = CutOut(FlattenRanges(as), data.special.v4);
    data.as6 = CutOut(FlattenRanges(as6), data.special.v6);
    // AS counts are recorded only when the asn set is described; they are 0 when no AS file was
    // given.
    if (asDescribed) {
        data.meta["asn.source_rows4"] = std::to_string(as.size());
        data.meta["asn.source_rows6"] = std::to_string(as6.size());
        data.meta["asn.rows4"] = std::to_string(data.as4.size());
        data.meta["asn.rows6"] = std::to_string(data.as6.size());
    }

    // The database is built under "<out>.tmp", with any leftover removed first, and renamed only
    // after the indexes are appended, so a failure never leaves a half-written file at out; main
    // also deletes the scratch file on error.
    const std::string scratch = o.out + ".tmp";
    std::filesystem::remove(scratch);
    const std::string indexes = WriteGpsDatabase(scratch, data);
    // Country positions are written to the database before AppendIndexes, since a write after it
    // may move the database's end and leave the indexes unused.
    if (!o.countries.empty())
        std::printf("%s\n", DescribeCountryPoints(AddCountryPositions(scratch, o.countries, o.names)).c_str());
    AppendIndexes(scratch, indexes);
    std::filesystem::rename(scratch, o.out);
    std::printf("%s: %zu IPv4 and %zu IPv6 country ranges from %zu and %zu source rows, %zu IPv4 and %zu IPv6"
                " AS ranges from %zu and %zu, %zu special-purpose blocks\n",
                o.out.c_str(), data.countries4.size(), data.countries6.size(), source.size(), source6.size(),
                data.as4.size(), data.as6.size(), as.size(), as6.size(), data.special.blocks.size());
    return 0;
}

// Flags come in pairs, so argc must be odd; "prog --csv a.gz" gives 3. An unknown flag fails, a
// repeated plain flag keeps its last value, and --about accumulates.
bool Parse(int argc, char** argv, Options& o)
{
    if (argc % 2 != 1)
        return false;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        const std::string value = argv[i + 1];
        if (flag == "--about") {
            const size_t eq = value.find('=');
            // SET must be non-empty and contain no '.', because meta keys join the set and the key
            // with a dot. "asn=data/SOURCE" passes; "=x" and "a.b=x" fail.
            if (eq == 0 || eq == std::string::npos || value.find('.') < eq)
                return false;
            o.about.emplace_back(value.substr(0, eq), value.substr(eq + 1));
            continue;
        }
        std::string* target = flag == "--csv" ? &o.csv
            : flag == "--csv6"                ? &o.csv6
            : flag == "--asn"                 ? &o.asn
            : flag == "--asn6"                ? &o.asn6
            : flag == "--special"             ? &o.special
            : flag == "--countries"           ? &o.countries
            : flag == "--names"               ? &o.names
            : flag == "--source"              ? &o.source
            : flag == "--out"                 ? &o.out
                                              : nullptr;
        if (!target)
            return false;
        *target = value;
    }
    return !o.csv.empty() && !o.names.empty() && !o.source.empty() && !o.out.empty();
}

}  // namespace
}  // namespace quorvane

// Exits with 2 for bad usage and 1 for any exception. The error_code overload keeps the cleanup
// itself from throwing.
int main(int argc, char** argv)
{
    quorvane::Options o;
    if (!quorvane::Parse(argc, argv, o)) {
        std::fprintf(stderr, quorvane::usage, argv[0]);
        return 2;
    }
    try {
        return quorvane::Run(o);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quorvane-gps-db: %s\n", e.what());
        std::error_code ec;
        std::filesystem::remove(o.out + ".tmp", ec);
        return 1;
    }
}
