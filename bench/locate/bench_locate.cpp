// Lookup speed of the address locator. With QUORVANE_MMDB naming the data set's binary edition
// (bench/locate/run-locate.sh fetches it), the binary-format reader runs beside ours.

#include "locator/address_number.h"
#include "locator/get_country_from_ip.h"
#include "locator/ip_address.h"
#include "locator/locator.h"
#include "locator/range_database.h"

#include <QString>

#include <algorithm>
#include <cstdlib>
#include <maxminddb.h>
#include <random>
#include <sqlite3.h>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

using namespace quorvane;

namespace {

const std::string database = QUORVANE_BUILD_DIR "/GPS.db";
constexpr size_t mask = 0xFFFF;

const std::vector<uint32_t>& Keys()
{
    static const std::vector<uint32_t> keys = [] {
        std::mt19937 random(42);
        std::vector<uint32_t> out(mask + 1);
        for (uint32_t& k : out)
            k = static_cast<uint32_t>(random());
        return out;
    }();
    return keys;
}

const std::vector<std::string>& Addresses()
{
    static const std::vector<std::string> addresses = [] {
        std::vector<std::string> out;
        for (uint32_t k : Keys())
            out.push_back(std::to_string(k >> 24) + "." + std::to_string((k >> 16) & 255) + "."
                          + std::to_string((k >> 8) & 255) + "." + std::to_string(k & 255));
        return out;
    }();
    return addresses;
}

// (a) the main window's lookup: one column, the file opened read-only for the call.
void BM_GetCountryFromIP_PerCallOpen(benchmark::State& state)
{
    std::vector<QString> addresses;
    for (const std::string& a : Addresses())
        addresses.push_back(QString::fromStdString(a));
    const QString column = QStringLiteral("Code");
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(GetCountryFromIP(addresses[i++ & mask], column, database));
}
BENCHMARK(BM_GetCountryFromIP_PerCallOpen);

// The same query on a file kept open (quorvane-locate with addresses as arguments).
void BM_RangeDatabase_OpenOnce(benchmark::State& state)
{
    RangeDatabase db(database);
    db.Select({"Code", "Country"});
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(db.Find(Keys()[i++ & mask]));
}
BENCHMARK(BM_RangeDatabase_OpenOnce);

// The limit of any in-memory range search: upper_bound over the sorted begins alone.
void BM_SortedArrayLimit(benchmark::State& state)
{
    std::vector<uint32_t> begins;
    {
        RangeDatabase db(database);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db.Handle(), "SELECT BeginRange FROM GPS ORDER BY BeginRange", -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW)
            begins.push_back(static_cast<uint32_t>(sqlite3_column_int64(s, 0)));
        sqlite3_finalize(s);
    }
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(std::upper_bound(begins.begin(), begins.end(), Keys()[i++ & mask]));
}
BENCHMARK(BM_SortedArrayLimit);

// (b) the bulk path against the packed index, read once: from the key, and from the address text.
void BM_Bulk_KeyToAnswer(benchmark::State& state)
{
    Locator locator(database);
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(locator.Find({false, Keys()[i++ & mask], {}}));
    if (!locator.Indexed(false))
        state.SkipWithError("the packed index was not used");
}
BENCHMARK(BM_Bulk_KeyToAnswer);

// The country and the AS, one address at a time.
void BM_Bulk_KeyToAnswerWithAs(benchmark::State& state)
{
    Locator locator(database);
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(locator.FindWithAs({false, Keys()[i++ & mask], {}}));
    if (!locator.IndexedWithAs(false))
        state.SkipWithError("the packed index was not used");
}
BENCHMARK(BM_Bulk_KeyToAnswerWithAs);

void BM_Bulk_TextToAnswer(benchmark::State& state)
{
    Locator locator(database);
    const std::vector<std::string>& addresses = Addresses();
    size_t i = 0;
    for (auto _ : state) {
        const std::optional<IpAddress> a = ParseAddress(addresses[i++ & mask]);
        benchmark::DoNotOptimize(a ? locator.Find(*a).name.data() : nullptr);
    }
}
BENCHMARK(BM_Bulk_TextToAnswer);

// The same lookups through the tables, row by row (what a file without a valid index gets).
void BM_Bulk_KeyToAnswer_Tables(benchmark::State& state)
{
    Locator locator(database, Locator::Source::Tables);
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(locator.Find({false, Keys()[i++ & mask], {}}));
}
BENCHMARK(BM_Bulk_KeyToAnswer_Tables);

// IPv6: random addresses of 2000::/3, through the packed index.
void BM_Bulk_Ipv6KeyToAnswer(benchmark::State& state)
{
    std::vector<IpAddress> keys;
    std::mt19937_64 random(42);
    for (size_t k = 0; k <= mask; ++k)
        keys.push_back({true, 0, {0x2000000000000000ULL | (random() >> 3), random()}});
    Locator locator(database);
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(locator.Find(keys[i++ & mask]));
    if (!locator.Indexed(true))
        state.SkipWithError("the packed index was not used");
}
BENCHMARK(BM_Bulk_Ipv6KeyToAnswer);

// The batch lookup of quorvane-locate -, without and with the AS (state.range(0)), over the keys
// in random order; no bounds, as the command asks without --range.
void BM_Bulk_FindEach(benchmark::State& state)
{
    const bool withAs = state.range(0) != 0;
    std::vector<IpAddress> addresses;
    for (const uint32_t k : Keys())
        addresses.push_back({false, k, {}});
    Locator locator(database);
    size_t found = 0;
    const auto count = [&](size_t, const Locator::Both& both) { found += both.as.has_value(); };
    for (auto _ : state)
        locator.FindEach(addresses.data(), addresses.size(), {withAs, false}, count);
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * addresses.size()));
    // The country index alone without the AS; with it, the joint one alone.
    if (locator.Indexed(false) == withAs || locator.IndexedJointly(false) != withAs)
        state.SkipWithError("the packed indexes were not used as asked");
}
BENCHMARK(BM_Bulk_FindEach)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Once per bulk run: open, read and check the IPv4 index.
void BM_Bulk_Load(benchmark::State& state)
{
    for (auto _ : state) {
        Locator locator(database);
        benchmark::DoNotOptimize(locator.Find({false, 0x01010101, {}}));
    }
}
BENCHMARK(BM_Bulk_Load)->Unit(benchmark::kMillisecond);

// What --asn adds to it: the IPv4 AS index too.
void BM_Bulk_LoadWithAs(benchmark::State& state)
{
    for (auto _ : state) {
        Locator locator(database);
        benchmark::DoNotOptimize(locator.FindWithAs({false, 0x01010101, {}}));
    }
}
BENCHMARK(BM_Bulk_LoadWithAs)->Unit(benchmark::kMillisecond);

void BM_Bulk_Load6(benchmark::State& state)
{
    for (auto _ : state) {
        Locator locator(database);
        benchmark::DoNotOptimize(locator.Find({true, 0, {0x2001000000000000ULL, 1}}));
    }
}
BENCHMARK(BM_Bulk_Load6)->Unit(benchmark::kMillisecond);

// A traced or watched route: a fresh locator, thirty hops' countries and ASes.
void BM_Route_ThirtyHopsWithAs(benchmark::State& state)
{
    const auto source = static_cast<Locator::Source>(state.range(0));
    for (auto _ : state) {
        Locator locator(database, source);
        for (uint32_t hop = 0; hop < 30; ++hop)
            benchmark::DoNotOptimize(locator.FindWithAs({false, 0x08080808u + hop * 0x01010101u, {}}));
    }
}
BENCHMARK(BM_Route_ThirtyHopsWithAs)
    ->Arg(static_cast<int>(Locator::Source::Auto))
    ->Arg(static_cast<int>(Locator::Source::Tables))
    ->Unit(benchmark::kMillisecond);

const char* CountryCode(MMDB_s& mmdb, const std::string& address)
{
    int gaiError = 0, mmdbError = 0;
    MMDB_lookup_result_s r = MMDB_lookup_string(&mmdb, address.c_str(), &gaiError, &mmdbError);
    MMDB_entry_data_s data{};
    if (r.found_entry && MMDB_get_value(&r.entry, &data, "country_code", nullptr) == MMDB_SUCCESS && data.has_data)
        return data.utf8_string;
    return nullptr;
}

void BM_Mmdb_PerCallOpen(benchmark::State& state, const char* path)
{
    size_t i = 0;
    for (auto _ : state) {
        MMDB_s mmdb;
        if (MMDB_open(path, MMDB_MODE_MMAP, &mmdb) != MMDB_SUCCESS) {
            state.SkipWithError("cannot open the binary edition");
            break;
        }
        benchmark::DoNotOptimize(CountryCode(mmdb, Addresses()[i++ & mask]));
        MMDB_close(&mmdb);
    }
}

void BM_Mmdb_OpenOnce(benchmark::State& state, const char* path)
{
    MMDB_s mmdb;
    if (MMDB_open(path, MMDB_MODE_MMAP, &mmdb) != MMDB_SUCCESS) {
        state.SkipWithError("cannot open the binary edition");
        return;
    }
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(CountryCode(mmdb, Addresses()[i++ & mask]));
    MMDB_close(&mmdb);
}

}  // namespace

int main(int argc, char** argv)
{
    if (const char* mmdb = std::getenv("QUORVANE_MMDB")) {
        benchmark::RegisterBenchmark("BM_Mmdb_PerCallOpen", BM_Mmdb_PerCallOpen, mmdb);
        benchmark::RegisterBenchmark("BM_Mmdb_OpenOnce", BM_Mmdb_OpenOnce, mmdb);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
