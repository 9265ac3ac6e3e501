#include "locator/locator.h"

#include "locator/gps_tables.h"
#include "locator/locator_error.h"
#include "locator/mapped_bytes.h"
#include "locator/range_rows.h"

#include <algorithm>
#include <charconv>
#include <sqlite3.h>
#include <type_traits>

namespace quorvane {

namespace {

// Lookups a batch takes together: small enough that what a step fetched is still in the cache
// when the next step reads it.
constexpr size_t batch = 32;

template <typename Index>
constexpr bool isV4 = std::is_same_v<decltype(std::declval<Index>().Begin(0)), uint32_t>;

template <typename Index>
auto KeyOf(const IpAddress& address)
{
    if constexpr (isV4<Index>)
        return address.v4;
    else
        return address.number;
}

IpAddress AddressOf(uint32_t key)
{
    return {false, key, {}};
}
IpAddress AddressOf(const Ipv6Number& key)
{
    return {true, 0, key};
}

// The answer at a reference into an index, into at's own views; nothing for none.
template <typename Index>
void CountryAtRef(const Index& index, uint64_t ref, Location& at)
{
    if (ref == BothRefs::none) {
        at = {};
        return;
    }
    struct {
        bool special;
        std::string_view& code;
        std::string_view& name;
    } answer{false, at.code, at.name};
    index.template AnswerAt<RangeAnswer>(ref, answer);
    at.kind = answer.special ? Location::Kind::Special : Location::Kind::Country;
}

template <typename Index>
void AsAtRef(const Index& index, uint64_t ref, std::optional<AsOwner>& owner)
{
    if (ref == BothRefs::none) {
        owner.reset();
        return;
    }
    if (!owner)
        owner.emplace();
    index.template AnswerAt<AsAnswer>(ref, *owner);
}

// The answer of an index's row; nothing for none (a gap holds the address). Filled in place: a
// batch reuses one answer, and building and copying a fresh one cost more than reading the row.
template <typename Index>
void CountryAt(const Index& index, size_t row, Location& at, bool bounds = true)
{
    CountryAtRef(index, row == Index::none ? BothRefs::none : index.RefAt(row), at);
    if (row == Index::none || !bounds)
        return;
    at.first = AddressOf(index.Begin(row));
    at.last = AddressOf(index.End(row));
}

template <typename Index>
void AsAt(const Index& index, size_t row, std::optional<AsOwner>& owner, bool bounds = true)
{
    AsAtRef(index, row == Index::none ? BothRefs::none : index.RefAt(row), owner);
    if (row == Index::none || !bounds)
        return;
    owner->first = AddressOf(index.Begin(row));
    owner->last = AddressOf(index.End(row));
}

// A meta value that is a whole number in decimal digits alone.
std::optional<uint64_t> MetaNumber(sqlite3* db, const std::string& name)
{
    const std::string text = MetaValue(db, name);
    uint64_t n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return n;
}

}  // namespace

Locator::Locator(const std::string& databasePath, Source source) : db_(databasePath), source_(source)
{
    country4_.table = Prepare("SELECT BeginRange, EndRange, Code, Country FROM GPS WHERE BeginRange <= ?1"
                              " ORDER BY BeginRange DESC LIMIT 1",
                              true);
    country4_.special = Prepare("SELECT BeginRange, EndRange, Name FROM SpecialV4 WHERE BeginRange <= ?1"
                                " ORDER BY BeginRange DESC LIMIT 1",
                                false);
}

Locator::~Locator()
{
    for (sqlite3_stmt* stmt :
         {country4_.table, country4_.special, country6_.table, country6_.special, as4_, as6_, asName_})
        sqlite3_finalize(stmt);
}

sqlite3_stmt* Locator::Prepare(const char* sql, bool required)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_.Handle(), sql, -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        if (required)
            db_.Fail();
        return nullptr;  // a file from before that table: nothing in it
    }
    return stmt;
}

template <typename Index>
const Index* Locator::Load(Lookup<Index>& lookup, const char* metaPrefix, int family)
{
    lookup.tried = true;
    if (source_ == Source::Tables)
        return nullptr;
    const std::string prefix = std::string(metaPrefix) + std::to_string(family) + "_";
    sqlite3* db = db_.Handle();
    const std::string rows = MetaValue(db, prefix + "rows");
    const std::string checksum = MetaValue(db, prefix + "checksum");
    const std::optional<uint64_t> offset = MetaNumber(db, prefix + "offset");
    const std::optional<uint64_t> bytes = MetaNumber(db, prefix + "bytes");
    const uint64_t start = IndexesStart(db);
    if (rows.empty() || checksum.empty() || !offset || !bytes || start == 0 || *offset > UINT64_MAX - start)
        return nullptr;
    // Read where it lies in the file: a copy, and the memory cleared for it, cost more than the
    // lookups of a large batch.
    const std::shared_ptr<const MappedBytes> mapped =
        MappedBytes::Map(db_.Path(), start + *offset, static_cast<size_t>(*bytes));
    if (!mapped)
        return nullptr;
    uint64_t sum = 0;
    lookup.index = Index::View(mapped->Bytes(), mapped, sum);
    if (lookup.index && (ChecksumText(sum) != checksum || std::to_string(lookup.index->Size()) != rows))
        lookup.index.reset();
    return lookup.index ? &*lookup.index : nullptr;
}

template <typename Index4, typename Index6, typename Use>
bool Locator::WithIndex(const IpAddress& address, Lookup<Index4>& four, Lookup<Index6>& six, const char* metaPrefix,
                        Use&& use)
{
    if (!address.v6) {
        if (const Index4* index = Loaded(four, metaPrefix, 4))
            return use(*index), true;
    } else if (const Index6* index = Loaded(six, metaPrefix, 6)) {
        return use(*index), true;
    }
    return false;
}

template <typename Use>
bool Locator::WithCountryIndex(const IpAddress& address, Use&& use)
{
    return WithIndex(address, country4_, country6_, "index", use);
}

template <typename Use>
bool Locator::WithAsIndex(const IpAddress& address, Use&& use)
{
    return WithIndex(address, as4Index_, as6Index_, "asn_index", use);
}

Location Locator::Find(const IpAddress& address)
{
    Location at;
    if (!WithCountryIndex(address, [&](const auto& index) {
            CountryAt(index, index.Find(KeyOf<std::decay_t<decltype(index)>>(address)), at);
        }))
        return CountryFromTables(address);
    return at;
}

Locator::Both Locator::FindWithAs(const IpAddress& address)
{
    Both both;
    both.location = Find(address);
    // The views of a table answer point into code_ and name_, which the AS's lookup leaves be.
    if (!WithAsIndex(address, [&](const auto& index) {
            AsAt(index, index.Find(KeyOf<std::decay_t<decltype(index)>>(address)), both.as);
        }))
        both.as = AsFromTables(address);
    return both;
}

template <typename Joint>
bool Locator::JointEach(const Joint* joint, const IpAddress* addresses, size_t count,
                        const std::function<void(size_t, const Both&)>& use)
{
    if (!joint)
        return false;
    // The steps of FindEach's batches, with one index and nothing to ask of each address: the
    // asking, in a step as short as these, cost as much as the step.
    size_t rows[batch];
    uint64_t refs[batch];
    Both both;
    for (size_t start = 0; start < count; start += batch) {
        const IpAddress* a = addresses + start;
        const size_t n = std::min(batch, count - start);
        const auto key = [&](size_t i) { return KeyOf<Joint>(a[i]); };
        for (size_t i = 0; i < n; ++i)
            joint->FetchBucket(key(i));
        for (size_t i = 0; i < n; ++i)
            joint->FetchBegins(key(i), false);
        for (size_t i = 0; i < n; ++i) {
            rows[i] = joint->Search(key(i));
            joint->FetchRow(rows[i], false);
        }
        // A gap's row holds both none, which FetchAt takes to the end of the answers.
        for (size_t i = 0; i < n; ++i) {
            refs[i] = joint->RefAt(rows[i]);
            joint->FetchAt(static_cast<uint32_t>(refs[i]));
            joint->FetchAt(refs[i] >> 32);
        }
        for (size_t i = 0; i < n; ++i) {
            CountryAtRef(*joint, static_cast<uint32_t>(refs[i]), both.location);
            AsAtRef(*joint, refs[i] >> 32, both.as);
            use(start + i, both);
        }
    }
    return true;
}

void Locator::FindEach(const IpAddress* addresses, size_t count, Asked asked,
                       const std::function<void(size_t, const Both&)>& use)
{
    // The indexes of the families asked for, found once: per address and step, the asking cost
    // more than the step. nullptr where the tables answer.
    bool has4 = false, has6 = false;
    for (size_t i = 0; i < count; ++i)
        (addresses[i].v6 ? has6 : has4) = true;
    // Without bounds, the AS with the country, for addresses of one family: one search of the
    // joint index gives both answers, where the two indexes it joins took a search each.
    if (asked.as && !asked.bounds && has4 != has6) {
        const bool done = has4 ? JointEach(Loaded(joint4_, "joint_index", 4), addresses, count, use)
                               : JointEach(Loaded(joint6_, "joint_index", 6), addresses, count, use);
        if (done)
            return;
    }
    const RangeIndex4* country4 = has4 ? Loaded(country4_, "index", 4) : nullptr;
    const RangeIndex6* country6 = has6 ? Loaded(country6_, "index", 6) : nullptr;
    const AsIndex4* as4 = has4 && asked.as ? Loaded(as4Index_, "asn_index", 4) : nullptr;
    const AsIndex6* as6 = has6 && asked.as ? Loaded(as6Index_, "asn_index", 6) : nullptr;
    size_t rows[batch], asRows[batch];
    // One answer reused: made afresh for each address, its zeroing cost about what a search does.
    Both both;
    for (size_t start = 0; start < count; start += batch) {
        const IpAddress* a = addresses + start;
        const size_t n = std::min(batch, count - start);
        // A step over the batch, in both indexes: their fetches overlap too.
        const auto each = [&](auto&& step) {
            for (size_t i = 0; i < n; ++i) {
                if (!a[i].v6) {
                    if (country4)
                        step(*country4, a[i].v4, rows[i]);
                    if (as4)
                        step(*as4, a[i].v4, asRows[i]);
                } else {
                    if (country6)
                        step(*country6, a[i].number, rows[i]);
                    if (as6)
                        step(*as6, a[i].number, asRows[i]);
                }
            }
        };
        each([](const auto& index, const auto& key, size_t&) { index.FetchBucket(key); });
        const bool bounds = asked.bounds;
        each([bounds](const auto& index, const auto& key, size_t&) { index.FetchBegins(key, bounds); });
        each([bounds](const auto& index, const auto& key, size_t& row) {
            row = index.Search(key);
            index.FetchRow(row, bounds);
        });
        each([](const auto& index, const auto&, size_t& row) {
            row = index.Answered(row);
            index.FetchAnswer(row);
        });
        for (size_t i = 0; i < n; ++i) {
            const bool v6 = a[i].v6;
            if (v6 ? country6 != nullptr : country4 != nullptr)
                v6 ? CountryAt(*country6, rows[i], both.location, bounds)
                   : CountryAt(*country4, rows[i], both.location, bounds);
            else
                both.location = CountryFromTables(a[i]);
            if (asked.as) {
                if (v6 ? as6 != nullptr : as4 != nullptr)
                    v6 ? AsAt(*as6, asRows[i], both.as, bounds) : AsAt(*as4, asRows[i], both.as, bounds);
                else
                    both.as = AsFromTables(a[i]);
            }
            use(start + i, both);
        }
    }
}

Location Locator::CountryFromTables(const IpAddress& address)
{
    if (address.v6 && !prepared6_) {
        prepared6_ = true;
        country6_.table = Prepare("SELECT BeginRange, EndRange, Code, Country FROM GPS6 WHERE BeginRange <= ?1"
                                  " ORDER BY BeginRange DESC LIMIT 1",
                                  false);
        country6_.special = Prepare("SELECT BeginRange, EndRange, Name FROM SpecialV6 WHERE BeginRange <= ?1"
                                    " ORDER BY BeginRange DESC LIMIT 1",
                                    false);
    }
    // Special-purpose blocks first: the generator keeps them out of the country tables, but a
    // table written by hand may not.
    Location at;
    for (const bool special : {true, false}) {
        sqlite3_stmt* stmt = address.v6 ? (special ? country6_.special : country6_.table)
                                        : (special ? country4_.special : country4_.table);
        int failed = SQLITE_OK;
        if (!stmt || !RowHolds(stmt, address, at.first, at.last, failed)) {
            if (failed != SQLITE_OK)
                db_.Fail();
            continue;
        }
        if (special) {
            code_.clear();
            name_ = ColumnBytes(stmt, 2);
            at.kind = Location::Kind::Special;
        } else {
            code_ = ColumnBytes(stmt, 2);
            name_ = ColumnBytes(stmt, 3);
            at.kind = Location::Kind::Country;
        }
        sqlite3_reset(stmt);
        at.code = code_;
        at.name = name_;
        return at;
    }
    return {};
}

std::optional<AsOwner> Locator::AsFromTables(const IpAddress& address)
{
    if (!preparedAs_) {
        preparedAs_ = true;
        // The range first, then its organisation: a join in one statement could walk the ranges.
        as4_ = Prepare("SELECT BeginRange, EndRange, Number FROM AsV4 WHERE BeginRange <= ?1"
                       " ORDER BY BeginRange DESC LIMIT 1",
                       false);
        as6_ = Prepare("SELECT BeginRange, EndRange, Number FROM AsV6 WHERE BeginRange <= ?1"
                       " ORDER BY BeginRange DESC LIMIT 1",
                       false);
        asName_ = Prepare("SELECT Organisation FROM AsName WHERE Number = ?1", false);
    }
    sqlite3_stmt* stmt = address.v6 ? as6_ : as4_;
    AsOwner owner;
    int failed = SQLITE_OK;
    if (!stmt || !RowHolds(stmt, address, owner.first, owner.last, failed)) {
        if (failed != SQLITE_OK)
            db_.Fail();
        return std::nullopt;
    }
    const sqlite3_int64 number = sqlite3_column_int64(stmt, 2);
    if (sqlite3_column_type(stmt, 2) != SQLITE_INTEGER || number < 0 || number > UINT32_MAX) {
        sqlite3_reset(stmt);
        return std::nullopt;  // not an AS number: as good as no row
    }
    sqlite3_reset(stmt);
    owner.number = static_cast<uint32_t>(number);
    organisation_.clear();
    if (asName_) {
        sqlite3_reset(asName_);
        sqlite3_bind_int64(asName_, 1, number);
        const int rc = sqlite3_step(asName_);
        if (rc == SQLITE_ROW)
            organisation_ = ColumnBytes(asName_, 0);
        sqlite3_reset(asName_);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            db_.Fail();
    }
    owner.organisation = organisation_;
    return owner;
}

}  // namespace quorvane
