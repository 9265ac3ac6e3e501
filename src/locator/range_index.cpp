#include "locator/range_index.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

namespace quorvane {

namespace {

// Packed form (little-endian), each part padded to 8 bytes: the answer kind's magic, key size,
// rows, bytes of answers; the begins; a reference per row (the offset of its answer, or all ones
// for a gap); the packed answers; for IPv6, the group of each value of the high 16 bits; the
// first row of each bucket, and the row count after them.
constexpr size_t headerSize = 16;
constexpr size_t highValues = size_t{1} << 16;
// IPv6: a group split into buckets of about this many rows, at most 2^maxSplit of them, and no
// more buckets in all than a group entry can count.
constexpr size_t rowsPerBucket = 4;
constexpr unsigned maxSplit = 48;
constexpr size_t maxBuckets = size_t{1} << 26;

constexpr bool HasGroups(uint32_t)
{
    return false;
}
constexpr bool HasGroups(const Ipv6Number&)
{
    return true;
}

// The groups for these begins: each value of the high 16 bits split into as many buckets as its
// rows need. Its bucket count goes to count.
std::vector<uint32_t> GroupsFor(const std::vector<Ipv6Number>& begins, size_t& count)
{
    std::vector<size_t> rows(highValues, 0);
    for (const Ipv6Number& begin : begins)
        ++rows[begin.hi >> 48];
    std::vector<uint32_t> groups(highValues);
    count = 0;
    for (size_t high = 0; high < highValues; ++high) {
        unsigned bits = 0;
        while (bits < maxSplit && (rowsPerBucket << bits) < rows[high] && count + (size_t{2} << bits) <= maxBuckets)
            ++bits;
        groups[high] = static_cast<uint32_t>(count << 6 | bits);
        count += size_t{1} << bits;
    }
    return groups;
}
std::vector<uint32_t> GroupsFor(const std::vector<uint32_t>&, size_t& count)
{
    count = highValues;
    return {};
}

// Whether groups place every key in one of count buckets, in key order: each group's buckets
// follow the one before's.
bool GroupsGood(const uint32_t* groups, size_t& count)
{
    count = 0;
    for (size_t high = 0; high < highValues; ++high) {
        const uint32_t group = groups[high];
        if ((group >> 6) != count || (group & 63) > maxSplit)
            return false;
        count += size_t{1} << (group & 63);
        if (count > maxBuckets)
            return false;
    }
    return true;
}

size_t Padded(size_t size)
{
    return (size + 7) & ~size_t{7};
}

// The key after k into next; false when k is the highest.
template <typename Key>
bool Next(const Key& k, Key& next)
{
    next = RangeKeyAfter(k);
    return !(k == RangeKeyTop<Key>());
}
template <typename T>
void Put(std::string& out, const T* items, size_t count)
{
    out.append(reinterpret_cast<const char*>(items), count * sizeof(T));
    out.resize(Padded(out.size()), '\0');
}

}  // namespace

constexpr uint64_t checksumPrime = 0x100000001b3ULL;

void PackedChecksum::Word(const void* bytes)
{
    uint64_t w;
    std::memcpy(&w, bytes, 8);
    h_[next_] = (h_[next_] ^ w) * checksumPrime;
    next_ = (next_ + 1) % 4;
}

void PackedChecksum::Add(std::string_view bytes)
{
    while (carried_ > 0 && carried_ < 8 && !bytes.empty()) {
        carry_[carried_++] = static_cast<unsigned char>(bytes.front());
        bytes.remove_prefix(1);
    }
    if (carried_ == 8) {
        Word(carry_);
        carried_ = 0;
    }
    for (; bytes.size() >= 8 && next_ != 0; bytes.remove_prefix(8))
        Word(bytes.data());
    // In locals: kept in the members, every step went through memory.
    uint64_t s0 = h_[0], s1 = h_[1], s2 = h_[2], s3 = h_[3];
    for (; bytes.size() >= 32; bytes.remove_prefix(32)) {
        uint64_t w[4];
        std::memcpy(w, bytes.data(), 32);
        s0 = (s0 ^ w[0]) * checksumPrime;
        s1 = (s1 ^ w[1]) * checksumPrime;
        s2 = (s2 ^ w[2]) * checksumPrime;
        s3 = (s3 ^ w[3]) * checksumPrime;
    }
    h_[0] = s0, h_[1] = s1, h_[2] = s2, h_[3] = s3;
    for (; bytes.size() >= 8; bytes.remove_prefix(8))
        Word(bytes.data());
    for (const char c : bytes)
        carry_[carried_++] = static_cast<unsigned char>(c);
}

uint64_t PackedChecksum::Value() const
{
    uint64_t h = 0xcbf29ce484222325ULL;
    for (const uint64_t sum : h_)
        h = (h ^ sum) * checksumPrime;
    for (size_t i = 0; i < carried_; ++i)
        h = (h ^ carry_[i]) * checksumPrime;
    return h;
}

std::string ChecksumText(uint64_t checksum)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, checksum >>= 4)
        text[static_cast<size_t>(i)] = hex[checksum & 15];
    return text;
}

// Flag, code length, name length, the bytes.
void RangeAnswer::AppendPacked(std::string& out) const
{
    if (code.size() > 255 || name.size() > 255)
        throw std::length_error("an answer longer than 255 bytes");
    out += static_cast<char>(special ? 1 : 0);
    out += static_cast<char>(code.size());
    out += static_cast<char>(name.size());
    out += code;
    out += name;
}

// The number, the organisation's length (16 bits), the number of digits, 1 when the
// organisation needs no escaping, then a tab, the digits, a tab and the organisation.
void AsAnswer::AppendPacked(std::string& out) const
{
    if (organisation.size() > UINT16_MAX)
        throw std::length_error("an organisation longer than 65535 bytes");
    char digits[10];
    const size_t count = static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, number).ptr - digits);
    const bool plain = std::all_of(organisation.begin(), organisation.end(),
                                   [](char c) { return c >= 0x20 && c < 0x7F && c != '\\' && c != '"'; });
    const unsigned char head[8] = {static_cast<unsigned char>(number),
                                   static_cast<unsigned char>(number >> 8),
                                   static_cast<unsigned char>(number >> 16),
                                   static_cast<unsigned char>(number >> 24),
                                   static_cast<unsigned char>(organisation.size()),
                                   static_cast<unsigned char>(organisation.size() >> 8),
                                   static_cast<unsigned char>(count),
                                   static_cast<unsigned char>(plain ? 1 : 0)};
    out.append(reinterpret_cast<const char*>(head), sizeof head);
    out += '\t';
    out.append(digits, count);
    out += '\t';
    out += organisation;
}

template <typename Key, typename Value>
typename RangeIndex<Key, Value>::Ref RangeIndex<Key, Value>::RefOf(const Value& answer)
{
    if (!building_)
        building_ = std::make_shared<Building>();
    if constexpr (Value::inRef) {
        return answer.ToRef();
    } else {
        Building& b = *building_;
        std::string packed;
        answer.AppendPacked(packed);
        auto it = b.refOf.find(packed);
        if (it == b.refOf.end()) {
            if (b.answers.size() >= gap)
                throw std::length_error("too many answers for an index of this kind");
            it = b.refOf.emplace(packed, static_cast<Ref>(b.answers.size())).first;
            b.answers += packed;
        }
        return it->second;
    }
}

template <typename Key, typename Value>
uint64_t RangeIndex<Key, Value>::AddAnswerBytes(std::string_view packed)
{
    if (!building_)
        building_ = std::make_shared<Building>();
    const uint64_t at = building_->answers.size();
    building_->answers += packed;
    return at;
}

template <typename Key, typename Value>
void RangeIndex<Key, Value>::Add(Key begin, Key end, const Value& answer)
{
    const Ref ref = RefOf(answer);
    Building& b = *building_;
    Key after{};
    if (!b.lastEnd ? Key{} < begin : (Next(*b.lastEnd, after) && after < begin)) {
        b.begins.push_back(after);
        b.refs.push_back(gap);
    }
    b.begins.push_back(begin);
    b.refs.push_back(ref);
    b.lastEnd = end;
}

template <typename Key, typename Value>
void RangeIndex<Key, Value>::Seal()
{
    const std::shared_ptr<Building> b = building_ ? std::move(building_) : std::make_shared<Building>();
    Key after{};
    if (b->begins.empty() || (b->lastEnd && Next(*b->lastEnd, after))) {
        b->begins.push_back(after);
        b->refs.push_back(gap);
    }
    size_t buckets = 0;
    const std::vector<uint32_t> groups = GroupsFor(b->begins, buckets);
    // The rows of each bucket counted, then summed into each bucket's first row.
    std::vector<uint32_t> firstOf(buckets + 1, 0);
    for (const Key& begin : b->begins)
        ++firstOf[RangeBucket(begin, groups.data()) + 1];
    for (size_t bucket = 1; bucket < firstOf.size(); ++bucket)
        firstOf[bucket] += firstOf[bucket - 1];

    std::string out;
    const uint32_t header[4] = {Value::magic, sizeof(Key), static_cast<uint32_t>(b->begins.size()),
                                static_cast<uint32_t>(b->answers.size())};
    Put(out, header, 4);
    Put(out, b->begins.data(), b->begins.size());
    Put(out, b->refs.data(), b->refs.size());
    Put(out, b->answers.data(), b->answers.size());
    Put(out, groups.data(), groups.size());
    Put(out, firstOf.data(), firstOf.size());
    *this = *Unpack(out);
}

template <typename Key, typename Value>
std::optional<RangeIndex<Key, Value>> RangeIndex<Key, Value>::View(std::string_view bytes,
                                                                   std::shared_ptr<const void> keep, uint64_t& checksum)
{
    static_assert(alignof(Key) <= 8 && alignof(Ref) <= 8);
    uint32_t header[4];
    if (bytes.size() < headerSize || bytes.size() % 8 != 0 || reinterpret_cast<uintptr_t>(bytes.data()) % 8 != 0)
        return std::nullopt;
    std::memcpy(header, bytes.data(), headerSize);
    const size_t rows = header[2];
    const size_t answerBytes = header[3];
    if (header[0] != Value::magic || header[1] != sizeof(Key) || rows == 0 || rows > bytes.size() / sizeof(Key)
        || answerBytes > bytes.size() || answerBytes >= gap)
        return std::nullopt;
    const size_t beginsAt = headerSize, refsAt = beginsAt + Padded(rows * sizeof(Key)),
                 answersAt = refsAt + Padded(rows * sizeof(Ref)), groupsAt = answersAt + Padded(answerBytes),
                 firstOfAt = groupsAt + (HasGroups(Key{}) ? highValues * sizeof(uint32_t) : 0);
    if (firstOfAt + Padded((highValues + 1) * sizeof(uint32_t)) > bytes.size())
        return std::nullopt;
    size_t buckets = highValues;
    if (HasGroups(Key{}) && !GroupsGood(reinterpret_cast<const uint32_t*>(bytes.data() + groupsAt), buckets))
        return std::nullopt;
    if (firstOfAt + Padded((buckets + 1) * sizeof(uint32_t)) != bytes.size())
        return std::nullopt;
    PackedChecksum sum;
    sum.Add(bytes);
    checksum = sum.Value();

    RangeIndex index;
    index.rows_ = rows;
    index.answerBytes_ = answerBytes;
    index.begins_ = reinterpret_cast<const Key*>(bytes.data() + beginsAt);
    index.refs_ = reinterpret_cast<const Ref*>(bytes.data() + refsAt);
    index.answers_ = bytes.data() + answersAt;
    if (HasGroups(Key{}))
        index.groups_ = reinterpret_cast<const uint32_t*>(bytes.data() + groupsAt);
    index.firstOf_ = reinterpret_cast<const uint32_t*>(bytes.data() + firstOfAt);
    // The checksum vouches for the rest; these keep every lookup inside the bytes, whatever the
    // checksum said. Every key falls in one of the buckets (the groups checked above). A search
    // stays within its bucket's rows, and the row before them: bucket 0 holds the lowest address,
    // and every bucket starts at or after the one before. An answer is read from its reference
    // or the end of the answers, whichever comes first, and the tables after them are longer
    // than any answer.
    static_assert((highValues + 1) * sizeof(uint32_t) >= Value::longest);
    const uint32_t* firstOf = index.firstOf_;
    bool good = index.begins_[0] == Key{} && firstOf[0] == 0 && firstOf[buckets] == rows;
    for (size_t bucket = 1; bucket <= buckets; ++bucket)
        good &= (firstOf[bucket - 1] <= firstOf[bucket]) & (firstOf[bucket] >= 1);
    if (!good)
        return std::nullopt;
    index.bytes_ = bytes;
    index.keep_ = std::move(keep);
    return index;
}

template <typename Key, typename Value>
std::optional<RangeIndex<Key, Value>> RangeIndex<Key, Value>::Unpack(std::string_view bytes)
{
    // Whole words: the bytes' own place may not suit the keys.
    auto copy = std::make_shared<std::vector<uint64_t>>(bytes.size() / 8 + 1);
    std::memcpy(copy->data(), bytes.data(), bytes.size());
    uint64_t checksum = 0;
    const std::string_view view(reinterpret_cast<const char*>(copy->data()), bytes.size());
    return View(view, std::move(copy), checksum);
}

template class RangeIndex<uint32_t, RangeAnswer>;
template class RangeIndex<Ipv6Number, RangeAnswer>;
template class RangeIndex<uint32_t, AsAnswer>;
template class RangeIndex<Ipv6Number, AsAnswer>;
template class RangeIndex<uint32_t, BothRefs>;
template class RangeIndex<Ipv6Number, BothRefs>;

}  // namespace quorvane
