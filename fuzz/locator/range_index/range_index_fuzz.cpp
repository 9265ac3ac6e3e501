// A packed index as GPS.db holds it, of any family and kind (the first byte picks), read in place:
// whatever the bytes, and whether or not a checksum would vouch for them, every lookup of an
// accepted index reads inside them. Each input also goes through in a few dozen damaged forms,
// words overwritten where they fall, so that replaying the seeds alone tries crafted rows,
// references and buckets.

#include "fuzz_check.h"
#include "locator/range_index.h"

#include <cstring>
#include <vector>

using namespace quorvane;

namespace {

bool Inside(std::string_view part, std::string_view bytes)
{
    return part.empty() || (part.data() >= bytes.data() && part.data() + part.size() <= bytes.data() + bytes.size());
}

bool Inside(const RangeAnswer& answer, std::string_view bytes)
{
    return Inside(answer.code, bytes) && Inside(answer.name, bytes);
}
bool Inside(const AsAnswer& answer, std::string_view bytes)
{
    return Inside(answer.organisation, bytes) && Inside(answer.tabbed, bytes);
}

// Answers a row reads through its references: none but a joint index's.
template <typename Index, typename Answer>
bool ReferredInside(const Index&, const Answer&, std::string_view)
{
    return true;
}
template <typename Key>
bool ReferredInside(const RangeIndex<Key, BothRefs>& index, const BothRefs& refs, std::string_view bytes)
{
    RangeAnswer country;
    AsAnswer as;
    index.template AnswerAt<RangeAnswer>(refs.country, country);
    index.template AnswerAt<AsAnswer>(refs.as, as);
    return Inside(country, bytes) && Inside(as, bytes);
}
bool Inside(const BothRefs&, std::string_view)
{
    return true;  // the references themselves: read in the row
}

uint64_t Next(uint64_t& state)
{
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
}

uint32_t KeyFrom(uint64_t r, uint32_t)
{
    return static_cast<uint32_t>(r);
}
Ipv6Number KeyFrom(uint64_t r, const Ipv6Number&)
{
    return {r, r * 0x9E3779B97F4A7C15ULL};
}

template <typename Index, typename Key>
void Probe(std::string_view bytes, uint64_t seed)
{
    uint64_t checksum = 0;
    const std::optional<Index> index = Index::View(bytes, nullptr, checksum);
    if (!index)
        return;
    FUZZ_CHECK(index->Size() >= 1);
    const auto look = [&](const Key& key) {
        const size_t row = index->Find(key);
        if (row == Index::none)
            return;
        FUZZ_CHECK(row < index->Size());
        FUZZ_CHECK(Inside(index->Answer(row), bytes));
        FUZZ_CHECK(ReferredInside(*index, index->Answer(row), bytes));
        (void)index->End(row);
    };
    uint64_t state = seed | 1;
    for (int i = 0; i < 64; ++i)
        look(KeyFrom(Next(state), Key{}));
    for (size_t row = 0; row < index->Size() && row < 256; ++row)
        look(index->Begin(row));
    look(RangeKeyTop<Key>());
    look(Key{});
}

void ProbeAll(uint8_t kind, std::string_view bytes, uint64_t seed)
{
    switch (kind % 6) {
    case 0: return Probe<RangeIndex4, uint32_t>(bytes, seed);
    case 1: return Probe<RangeIndex6, Ipv6Number>(bytes, seed);
    case 2: return Probe<AsIndex4, uint32_t>(bytes, seed);
    case 3: return Probe<AsIndex6, Ipv6Number>(bytes, seed);
    case 4: return Probe<JointIndex4, uint32_t>(bytes, seed);
    default: return Probe<JointIndex6, Ipv6Number>(bytes, seed);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input input(data, size);
    const uint8_t kind = input.Byte();
    const std::string_view rest = input.Rest();
    // Whole words, as a mapping is: the bytes' own place may not suit the keys.
    std::vector<uint64_t> words(rest.size() / 8 + 1);
    char* bytes = reinterpret_cast<char*>(words.data());
    std::memcpy(bytes, rest.data(), rest.size());
    ProbeAll(kind, {bytes, rest.size()}, rest.size());

    // Damaged copies: a few words overwritten in the header, rows, references and answers (the
    // bytes before the bucket table, which ends the index) or anywhere.
    constexpr size_t bucketTable = 65537 * 4 + 4;
    const size_t front = rest.size() >= bucketTable + 24 ? rest.size() - bucketTable : rest.size();
    uint64_t state = rest.size() * 0x2545F4914F6CDD1DULL + kind + 1;
    for (int variant = 0; variant < 48 && rest.size() >= 24; ++variant) {
        std::memcpy(bytes, rest.data(), rest.size());
        const size_t span = (variant % 8 == 0 ? rest.size() : front) - 20;
        for (int n = 0; n < 1 + variant % 4; ++n) {
            const size_t at = 16 + Next(state) % span;
            const uint32_t value = variant % 3 == 0 ? static_cast<uint32_t>(Next(state))
                : variant % 3 == 1                  ? 0xFFFFFFFFu
                                                    : static_cast<uint32_t>(Next(state) % 64);
            std::memcpy(bytes + at, &value, 4);
        }
        ProbeAll(kind, {bytes, rest.size()}, state);
    }
    return 0;
}
