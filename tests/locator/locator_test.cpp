/*
 * Compares the locator's answers from its packed indexes with its answers from the database
 * tables, and checks what it reports for known addresses, special-purpose blocks and small
 * fixtures. Find gives a Location with a kind, code, name and range bounds, FindWithAs adds an
 * optional AsOwner, and FindEach runs a batch through a callback. The helpers flatten these into
 * Answer values or text, so whole answers compare with ==. A Locator built on a damaged copy must
 * answer as the tables do, and Indexed, IndexedWithAs and IndexedJointly must report that no
 * packed index was used.
 */
#include "locator/locator.h"

#include "locator/get_country_from_ip.h"
#include "locator/gps_tables.h"
#include "locator/locator_error.h"
#include "tests/support/fixture_db.h"

#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sqlite3.h>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// Bounds are kept as formatted text, so a mismatch prints readable addresses through the
// operator<< below.
struct Answer {
    Location::Kind kind;
    std::string code, name, first, last;
    bool operator==(const Answer&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Answer& a)
{
    return os << static_cast<int>(a.kind) << " '" << a.code << "' '" << a.name << "' " << a.first << " - " << a.last;
}

// For kind None the bounds carry no answer, so they are left empty instead of formatted, and two
// misses compare equal.
Answer Ask(Locator& locator, const IpAddress& address)
{
    const Location at = locator.Find(address);
    if (at.kind == Location::Kind::None)
        return {at.kind, std::string(at.code), std::string(at.name), "", ""};
    return {at.kind, std::string(at.code), std::string(at.name), FormatAddress(at.first), FormatAddress(at.last)};
}

// The country answer, and the AS with its range as text.
std::pair<Answer, std::string> AskBoth(Locator& locator, const IpAddress& address)
{
    // Builds the same Answer as Ask but from FindWithAs, so a test can check that both calls agree
    // on the location; a missing AS gives the empty string.
    const Locator::Both both = locator.FindWithAs(address);
    const Location& at = both.location;
    Answer answer{at.kind, std::string(at.code), std::string(at.name), "", ""};
    if (at.kind != Location::Kind::None) {
        answer.first = FormatAddress(at.first);
        answer.last = FormatAddress(at.last);
    }
    if (!both.as)
        return {answer, ""};
    const AsOwner& as = *both.as;
    return {answer,
            "AS" + std::to_string(as.number) + " " + std::string(as.organisation) + " " + FormatAddress(as.first)
                + " - " + FormatAddress(as.last)};
}

// What a batch without bounds answers for each address (the command's plain run): the country or
// block and the AS, as text.
std::vector<std::string> AskEachWithoutBounds(Locator& locator, const std::vector<IpAddress>& addresses)
{
    // Sized up front because the callback writes by index k. Each text holds the kind as a number,
    // the code and the name, plus the AS number and organisation when present, but never range
    // bounds.
    std::vector<std::string> out(addresses.size());
    locator.FindEach(addresses.data(), addresses.size(), {true, false}, [&](size_t k, const Locator::Both& both) {
        const Location& at = both.location;
        out[k] = std::to_string(static_cast<int>(at.kind)) + " " + std::string(at.code) + " " + std::string(at.name);
        if (both.as)
            out[k] += " AS" + std::to_string(both.as->number) + " " + std::string(both.as->organisation);
    });
    return out;
}

// From a packed index, the number and organisation each after a tab exactly when the organisation
// needs no escaping; from the tables, never.
bool TabbedRight(const std::optional<AsOwner>& as, bool indexed)
{
    if (!as)
        return true;
    // plain means printable ASCII other than backslash and double quote. For example, AS64500
    // named Example, Inc. from an index must carry "\t64500\tExample, Inc.", while an organisation
    // with a tab, or any answer from the tables, must leave tabbed empty.
    const bool plain = std::all_of(as->organisation.begin(), as->organisation.end(),
                                   [](char c) { return c >= 0x20 && c < 0x7F && c != '\\' && c != '"'; });
    if (!indexed || !plain)
        return as->tabbed.empty();
    return as->tabbed == "\t" + std::to_string(as->number) + "\t" + std::string(as->organisation);
}

// Every first and last address of a range (countries, blocks and ASes), and the addresses just
// outside it.
std::vector<IpAddress> Boundaries(const std::string& path, bool v6)
{
    std::vector<IpAddress> out;
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    // Country, special-purpose and AS ranges of one family come in one result set, so every kind
    // of bound is probed; IPv6 bounds come back as blobs read by Ipv6FromBytes.
    const char* sql = v6 ? "SELECT BeginRange, EndRange FROM GPS6 UNION ALL SELECT BeginRange, EndRange FROM SpecialV6"
                           " UNION ALL SELECT BeginRange, EndRange FROM AsV6"
                         : "SELECT BeginRange, EndRange FROM GPS UNION ALL SELECT BeginRange, EndRange FROM SpecialV4"
                           " UNION ALL SELECT BeginRange, EndRange FROM AsV4";
    EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &s, nullptr), SQLITE_OK);
    while (sqlite3_step(s) == SQLITE_ROW) {
        if (v6) {
            const auto key = [&](int c) {
                return Ipv6FromBytes(static_cast<const unsigned char*>(sqlite3_column_blob(s, c)));
            };
            const Ipv6Number b = key(0), e = key(1);
            out.push_back({true, 0, b});
            out.push_back({true, 0, e});
            // Stepping past a 64-bit half borrows or carries. A begin of {5, 0} gives {4,
            // UINT64_MAX} before it, since lo - 1 wraps, and an end of {5, UINT64_MAX} gives {6,
            // 0} after it.
            out.push_back({true, 0, {b.lo == 0 ? b.hi - 1 : b.hi, b.lo - 1}});
            out.push_back({true, 0, {e.lo == UINT64_MAX ? e.hi + 1 : e.hi, e.lo + 1}});
        } else {
            const auto b = static_cast<uint32_t>(sqlite3_column_int64(s, 0));
            const auto e = static_cast<uint32_t>(sqlite3_column_int64(s, 1));
            for (const uint32_t k : {b, e, b - 1, e + 1})
                out.push_back({false, k, {}});
        }
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    // Neighbouring ranges share their outside addresses, and many AS bounds are country bounds:
    // each address once.
    const auto order = [](const IpAddress& a, const IpAddress& b) { return a.v6 ? a.number < b.number : a.v4 < b.v4; };
    std::sort(out.begin(), out.end(), order);
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

void Exec(const std::string& path, const char* sql)
{
    sqlite3* db = nullptr;
    // sqlite3_open opens the file for writing; a failed open returns early through ASSERT_EQ, and
    // a failing statement is reported with SQLite's message.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

constexpr auto Country = Location::Kind::Country;
constexpr auto Special = Location::Kind::Special;
constexpr auto None = Location::Kind::None;

}  // namespace

// Both packed indexes against the tables, country and AS, at every bound of either kind.
TEST(Locator, IndexesAndTablesAgreeAtEveryRangeBoundary)
{
    for (const bool v6 : {false, true}) {
        // The default source and Source::Tables read the same real database, and each family gets
        // a fresh pair.
        Locator indexed(test::RealDatabase());
        Locator tables(test::RealDatabase(), Locator::Source::Tables);
        const std::vector<IpAddress> boundaries = Boundaries(test::RealDatabase(), v6);
        // More than 600000 probes shows the real database was read, not a small fixture.
        ASSERT_GT(boundaries.size(), 2 * 300000u) << v6;
        size_t differ = 0;
        for (const IpAddress& a : boundaries) {
            // The tables answer Find and FindWithAs alike: one asking of them serves both.
            const Answer fromIndex = Ask(indexed, a);
            const auto [bothIndex, asIndex] = AskBoth(indexed, a);
            const auto [fromTables, asTables] = AskBoth(tables, a);
            // FindWithAs is asked again because TabbedRight needs the AsOwner itself, which
            // AskBoth has already turned into text.
            const bool tabbed =
                TabbedRight(indexed.FindWithAs(a).as, true) && TabbedRight(tables.FindWithAs(a).as, false);
            // Every mismatch is counted but only the first five are printed, so a broken index
            // does not flood the log.
            if (!(fromIndex == fromTables && bothIndex == fromTables && asIndex == asTables && tabbed) && ++differ <= 5)
                ADD_FAILURE() << FormatAddress(a) << ": index " << fromIndex << ", with the AS " << bothIndex << " "
                              << asIndex << ", tables " << fromTables << " " << asTables << (tabbed ? "" : ", tabbed");
        }
        EXPECT_EQ(differ, 0u) << v6;
        // These flags are read after the lookups: the mixed batch at the end shows an index can
        // stay unread until a lookup needs it.
        EXPECT_TRUE(indexed.Indexed(v6));
        EXPECT_TRUE(indexed.IndexedWithAs(v6));
        // A batch without bounds, through the joint index, answers as the tables do.
        const std::vector<std::string> jointly = AskEachWithoutBounds(indexed, boundaries);
        const std::vector<std::string> fromTables = AskEachWithoutBounds(tables, boundaries);
        size_t differJointly = 0;
        for (size_t k = 0; k < boundaries.size(); ++k)
            if (jointly[k] != fromTables[k] && ++differJointly <= 5)
                ADD_FAILURE() << FormatAddress(boundaries[k]) << ": joint " << jointly[k] << ", tables "
                              << fromTables[k];
        EXPECT_EQ(differJointly, 0u) << v6;
        EXPECT_TRUE(indexed.IndexedJointly(v6));
        // The tables source reports no packed index of any kind as used.
        EXPECT_FALSE(tables.IndexedJointly(v6));
        EXPECT_FALSE(tables.Indexed(v6));
        EXPECT_FALSE(tables.IndexedWithAs(v6));
    }
}

// Special-purpose addresses have no AS, whatever the source data says: it gives the AS112 blocks
// and 6to4 one.
TEST(Locator, AsOfKnownAddresses)
{
    // clang-format off
    const std::pair<const char*, const char*> cases[] = {
        {"8.8.8.8",              "AS15169 Google LLC 8.8.8.0 - 8.8.8.255"},
        {"1.1.1.1",              "AS13335 Cloudflare, Inc. 1.1.1.0 - 1.1.1.255"},
        {"2001:4860:4860::8888", "AS15169 Google LLC 2001:4860:480d:: - 2001:4860:ffff:ffff:ffff:ffff:ffff:ffff"},
        {"::ffff:1.1.1.1",       "AS13335 Cloudflare, Inc. 1.1.1.0 - 1.1.1.255"},
        {"192.168.1.1",          ""},
        {"127.0.0.1",            ""},
        {"192.31.196.1",         ""},  // AS112-v4; AS112 in the source
        {"192.88.99.1",          ""},  // 6to4 relay anycast; AS6939 in the source
        {"2002::1",              ""},  // 6to4; AS6939 in the source
        {"2620:4f:8000::1",      ""},  // AS112 direct delegation
        {"::1",                  ""},
        {"fe80::1",              ""},
    };
    // clang-format on
    for (const Locator::Source source : {Locator::Source::Auto, Locator::Source::Tables}) {
        // Both sources must give the same AS text, so the rule for special-purpose addresses holds
        // whether or not the indexes answer.
        Locator locator(test::RealDatabase(), source);
        for (const auto& [address, as] : cases)
            EXPECT_EQ(AskBoth(locator, *ParseAddress(address)).second, as) << address;
    }
}

TEST(Locator, CountriesAndSpecialPurposeBlocks)
{
    struct Case {
        const char* address;
        Answer expected;
    };
    const Case cases[] = {
        {"1.1.1.1", {Country, "AU", "Australia", "1.1.1.0", "1.1.1.255"}},
        {"192.168.1.1", {Special, "", "Private-Use", "192.168.0.0", "192.168.255.255"}},
        {"172.31.255.255", {Special, "", "Private-Use", "172.16.0.0", "172.31.255.255"}},
        {"127.0.0.1", {Special, "", "Loopback", "127.0.0.0", "127.255.255.255"}},
        {"0.0.0.0", {Special, "", "This host on this network", "0.0.0.0", "0.0.0.0"}},
        {"0.0.0.1", {Special, "", "This network", "0.0.0.1", "0.255.255.255"}},
        // nested blocks: the most specific names the address
        {"192.0.0.1", {Special, "", "IPv4 Service Continuity Prefix", "192.0.0.0", "192.0.0.7"}},
        {"192.0.0.9", {Special, "", "Port Control Protocol Anycast", "192.0.0.9", "192.0.0.9"}},
        {"192.0.0.100", {Special, "", "IETF Protocol Assignments", "192.0.0.11", "192.0.0.169"}},
        {"198.51.100.7", {Special, "", "Documentation (TEST-NET-2)", "198.51.100.0", "198.51.100.255"}},
        {"224.0.0.1", {Special, "", "Multicast", "224.0.0.0", "239.255.255.255"}},
        {"250.1.1.1", {Special, "", "Reserved", "240.0.0.0", "255.255.255.254"}},
        {"255.255.255.255", {Special, "", "Limited Broadcast", "255.255.255.255", "255.255.255.255"}},
        {"::1", {Special, "", "Loopback Address", "::1", "::1"}},
        {"2001:db8::1", {Special, "", "Documentation", "2001:db8::", "2001:db8:ffff:ffff:ffff:ffff:ffff:ffff"}},
        {"fe80::1%eth0", {Special, "", "Link-Local Unicast", "fe80::", "febf:ffff:ffff:ffff:ffff:ffff:ffff:ffff"}},
        {"ff02::1", {Special, "", "Multicast", "ff00::", "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"}},
        {"2001:1::3", {Special, "", "DNS-SD Service Registration Protocol Anycast Address", "2001:1::3", "2001:1::3"}},
        {"::ffff:192.168.1.1", {Special, "", "Private-Use", "192.168.0.0", "192.168.255.255"}},
    };
    for (const Locator::Source source : {Locator::Source::Auto, Locator::Source::Tables}) {
        Locator locator(test::RealDatabase(), source);
        for (const Case& c : cases)
            EXPECT_EQ(Ask(locator, *ParseAddress(c.address)), c.expected) << c.address;
        // Only kind and code are checked for this address, not its name or bounds.
        const Answer google = Ask(locator, *ParseAddress("2001:4860:4860::8888"));
        EXPECT_EQ(google.kind, Country);
        EXPECT_EQ(google.code, "US");
    }
    // The window's lookup keeps its contract: no row in GPS, the empty text.
    EXPECT_EQ(GetCountryFromIP("192.168.1.1", "Country", test::RealDatabase()).toString(), QString());
    // A country row still answers through the same call on the real file.
    EXPECT_EQ(GetCountryFromIP("1.1.1.1", "Code", test::RealDatabase()).toString(), QStringLiteral("AU"));
}

// A packed index that does not agree with meta, or is not where meta says, is not used; the
// tables answer, the same way.
TEST(Locator, FallsBackToTheTablesWhenTheIndexDisagrees)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // sql turns a statement into a damage step that runs it on the copied file through Exec.
    const auto sql = [](const char* text) { return [text](const std::string& path) { Exec(path, text); }; };
    // A byte of each index changed, with its checksum recomputed by nobody.
    const auto changeAByte = [](const std::string& path) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        // Each index's place is its meta offset added to IndexesStart; the byte 20 past that place
        // is set to 0xA5 in all six indexes.
        const uint64_t start = IndexesStart(db);
        std::vector<uint64_t> offsets;
        for (const char* name : {"index4_offset", "index6_offset", "asn_index4_offset", "asn_index6_offset",
                                 "joint_index4_offset", "joint_index6_offset"})
            offsets.push_back(start + std::stoull(MetaValue(db, name)));
        sqlite3_close(db);
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        for (const uint64_t at : offsets) {
            file.seekp(static_cast<std::streamoff>(at + 20));
            file.put('\xA5');
        }
        ASSERT_TRUE(file.good());
    };
    const auto cutOff = [](const std::string& path) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        const uint64_t start = IndexesStart(db);
        sqlite3_close(db);
        // Truncating the file at IndexesStart keeps the tables whole and removes every index.
        std::filesystem::resize_file(path, start);
    };
    // Each entry damages a fresh copy in one way: zeroed checksums, row counts off by one, a
    // changed byte, deleted index meta, shifted or impossible offsets, non-numeric sizes, tables
    // grown over the index bytes, or the indexes truncated away.
    const std::pair<const char*, std::function<void(const std::string&)>> damage[] = {
        {"checksums", sql("UPDATE meta SET Value = '0000000000000000' WHERE Name LIKE '%index%checksum'")},
        {"row counts", sql("UPDATE meta SET Value = Value + 1 WHERE Name LIKE '%index%rows'")},
        {"a byte", changeAByte},
        {"meta", sql("DELETE FROM meta WHERE Name LIKE '%index%'")},
        {"places", sql("UPDATE meta SET Value = Value + 8 WHERE Name LIKE '%index%offset'")},
        {"places past the end", sql("UPDATE meta SET Value = '99999999999' WHERE Name LIKE '%index%offset'")},
        {"sizes", sql("UPDATE meta SET Value = 'x' WHERE Name LIKE '%index%bytes'")},
        // the database grown over where they began: each is looked for after its new end
        {"a grown database", sql("CREATE TABLE more(x); INSERT INTO more VALUES(zeroblob(100000))")},
        {"the indexes cut off", cutOff},
    };
    for (const auto& [what, apply] : damage) {
        const std::string path = dir.filePath(QStringLiteral("copy.db")).toStdString();
        // overwrite_existing lets every damage start from a clean copy at the same path.
        std::filesystem::copy_file(test::RealDatabase(), path, std::filesystem::copy_options::overwrite_existing);
        apply(path);
        Locator locator(path);
        // Single lookups, AS lookups and batches, for both families, must give the answers the
        // undamaged file gives in the tests above.
        EXPECT_EQ(Ask(locator, *ParseAddress("1.1.1.1")), (Answer{Country, "AU", "Australia", "1.1.1.0", "1.1.1.255"}))
            << what;
        EXPECT_EQ(Ask(locator, *ParseAddress("fe80::1")).name, "Link-Local Unicast") << what;
        EXPECT_EQ(AskBoth(locator, *ParseAddress("1.1.1.1")),
                  std::pair(Answer{Country, "AU", "Australia", "1.1.1.0", "1.1.1.255"},
                            std::string("AS13335 Cloudflare, Inc. 1.1.1.0 - 1.1.1.255")))
            << what;
        EXPECT_EQ(AskBoth(locator, *ParseAddress("2001:4860:4860::8888")).second,
                  "AS15169 Google LLC 2001:4860:480d:: - 2001:4860:ffff:ffff:ffff:ffff:ffff:ffff")
            << what;
        EXPECT_EQ(AskEachWithoutBounds(locator, {*ParseAddress("1.1.1.1")}),
                  std::vector<std::string>{"1 AU Australia AS13335 Cloudflare, Inc."})
            << what;
        EXPECT_EQ(AskEachWithoutBounds(locator, {*ParseAddress("2001:4860:4860::8888")}),
                  std::vector<std::string>{"1 US United States AS15169 Google LLC"})
            << what;
        // After all those lookups, no index of any kind may be reported as used, for either
        // family.
        for (const bool v6 : {false, true}) {
            EXPECT_FALSE(locator.Indexed(v6)) << what;
            EXPECT_FALSE(locator.IndexedWithAs(v6)) << what;
            EXPECT_FALSE(locator.IndexedJointly(v6)) << what;
        }
    }
    // The joint index alone damaged: a batch without bounds searches the two it joins.
    const std::string path = dir.filePath(QStringLiteral("joint.db")).toStdString();
    std::filesystem::copy_file(test::RealDatabase(), path, std::filesystem::copy_options::overwrite_existing);
    // Only checksums whose names start with joint_index are zeroed, leaving the country and AS
    // indexes intact.
    sql("UPDATE meta SET Value = '0000000000000000' WHERE Name LIKE 'joint_index%checksum'")(path);
    Locator locator(path);
    EXPECT_EQ(AskEachWithoutBounds(locator, {*ParseAddress("1.1.1.1")}),
              std::vector<std::string>{"1 AU Australia AS13335 Cloudflare, Inc."});
    EXPECT_EQ(AskEachWithoutBounds(locator, {*ParseAddress("2001:4860:4860::8888")}),
              std::vector<std::string>{"1 US United States AS15169 Google LLC"});
    for (const bool v6 : {false, true}) {
        // IndexedWithAs true beside IndexedJointly false shows the batch fell back to the separate
        // indexes rather than to the tables.
        EXPECT_TRUE(locator.IndexedWithAs(v6));
        EXPECT_FALSE(locator.IndexedJointly(v6));
    }
    // Both families in one batch: each family's two indexes, the joint ones left unread.
    Locator mixed(test::RealDatabase());
    // One batch with both families must give the same text as the single-family batches, and the
    // flags below show the joint indexes were not read.
    EXPECT_EQ(
        AskEachWithoutBounds(mixed, {*ParseAddress("1.1.1.1"), *ParseAddress("2001:4860:4860::8888")}),
        (std::vector<std::string>{"1 AU Australia AS13335 Cloudflare, Inc.", "1 US United States AS15169 Google LLC"}));
    for (const bool v6 : {false, true}) {
        EXPECT_TRUE(mixed.IndexedWithAs(v6));
        EXPECT_FALSE(mixed.IndexedJointly(v6));
    }
}

// A file with the GPS table alone (as the window's tests write) answers IPv4 and finds no IPv6.
TEST(Locator, AFileWithTheRangeTableAlone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath(QStringLiteral("small.db")).toStdString();
    // Only the small range fixture is written, so construction must succeed without any other
    // table.
    test::MakeDatabase(path, test::smallRanges);
    Locator locator(path);
    EXPECT_EQ(Ask(locator, *ParseAddress("1.2.3.4")), (Answer{Country, "TL", "Testland", "1.2.3.0", "1.2.3.255"}));
    EXPECT_EQ(Ask(locator, *ParseAddress("1.2.5.0")).kind, None);
    // IPv6 lookups find nothing rather than failing, and AskBoth gives no AS text.
    EXPECT_EQ(Ask(locator, *ParseAddress("2001:db8::1")).kind, None);
    EXPECT_EQ(AskBoth(locator, *ParseAddress("1.2.3.4")),
              std::pair(Answer{Country, "TL", "Testland", "1.2.3.0", "1.2.3.255"}, std::string()));

    // With the AS tables beside it; an AS without a name in AsName has an empty organisation.
    const std::string withAs = dir.filePath(QStringLiteral("as.db")).toStdString();
    test::MakeDatabase(withAs, {test::smallRanges, test::asRanges});
    Locator asLocator(withAs);
    // clang-format off
    const std::pair<const char*, const char*> owners[] = {
        {"1.2.3.127",       "AS64500 Example, Inc. 1.2.3.0 - 1.2.3.127"},
        {"1.2.3.128",       ""},
        {"1.2.5.0",         "AS64501 Tab\tand \"quote\" 1.2.5.0 - 1.2.5.0"},
        {"255.255.255.255", "AS64502  255.255.255.0 - 255.255.255.255"},
        {"2001:db8::",      "AS4200000000 Six 2001:db8:: - 2001:db8:ffff:ffff:ffff:ffff:ffff:ffff"},
        {"2001:db9::",      ""},
    };
    // clang-format on
    for (const auto& [address, owner] : owners)
        EXPECT_EQ(AskBoth(asLocator, *ParseAddress(address)).second, owner) << address;
    EXPECT_EQ(AskBoth(asLocator, *ParseAddress("1.2.5.0")).first.kind, None);

    const std::string bare = dir.filePath(QStringLiteral("bare.db")).toStdString();
    test::MakeDatabase(bare, "CREATE TABLE other(x);");
    // A file with no GPS table fails at construction with LocatorError, not at the first lookup.
    EXPECT_THROW(Locator{bare}, LocatorError);
}
