#include "locator/range_index.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace quorvane {

namespace {

// Packed form (little-endian), each part padded to 8 bytes: the answer kind's magic, key size,
// rows, bytes of answers; the begins; a reference per row (the offset of its answer, or all ones
// for a gap); the packed answers.
constexpr size_t headerSize = 16;

size_t Padded(size_t size)
{
    return (size + 7) & ~size_t{7};
}

bool Next(uint32_t k, uint32_t& next)
{
    next = k + 1;
    return k != UINT32_MAX;
}
bool Next(const Ipv6Number& k, Ipv6Number& next)
{
    next = {k.lo == UINT64_MAX ? k.hi + 1 : k.hi, k.lo + 1};
    return !(k.hi == UINT64_MAX && k.lo == UINT64_MAX);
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

bool RangeAnswer::ReadPacked(std::string_view& rest)
{
    if (rest.size() < 3 || static_cast<unsigned char>(rest[0]) > 1)
        return false;
    const size_t codeSize = static_cast<unsigned char>(rest[1]), nameSize = static_cast<unsigned char>(rest[2]);
    if (rest.size() < 3 + codeSize + nameSize)
        return false;
    special = rest[0] == 1;
    code = rest.substr(3, codeSize);
    name = rest.substr(3 + codeSize, nameSize);
    rest.remove_prefix(3 + codeSize + nameSize);
    return true;
}

// The number, the organisation's length (16 bits), its bytes.
void AsAnswer::AppendPacked(std::string& out) const
{
    if (organisation.size() > UINT16_MAX)
        throw std::length_error("an organisation longer than 65535 bytes");
    const unsigned char head[6] = {static_cast<unsigned char>(number),
                                   static_cast<unsigned char>(number >> 8),
                                   static_cast<unsigned char>(number >> 16),
                                   static_cast<unsigned char>(number >> 24),
                                   static_cast<unsigned char>(organisation.size()),
                                   static_cast<unsigned char>(organisation.size() >> 8)};
    out.append(reinterpret_cast<const char*>(head), sizeof head);
    out += organisation;
}

bool AsAnswer::ReadPacked(std::string_view& rest)
{
    if (rest.size() < 6)
        return false;
    const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(rest[i])); };
    const size_t size = byte(4) | byte(5) << 8;
    if (rest.size() < 6 + size)
        return false;
    number = byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
    organisation = rest.substr(6, size);
    rest.remove_prefix(6 + size);
    return true;
}

template <typename Key, typename Value>
void RangeIndex<Key, Value>::Add(Key begin, Key end, const Value& answer)
{
    std::string packed;
    answer.AppendPacked(packed);
    auto it = refOf_.find(packed);
    if (it == refOf_.end()) {
        if (answers_.size() >= gap)
            throw std::length_error("too many answers for an index of this kind");
        it = refOf_.emplace(packed, static_cast<Ref>(answers_.size())).first;
        answers_.insert(answers_.end(), packed.begin(), packed.end());
    }
    Key after{};
    if (!lastEnd_ ? Key{} < begin : (Next(*lastEnd_, after) && after < begin)) {
        begins_.push_back(after);
        refs_.push_back(gap);
    }
    begins_.push_back(begin);
    refs_.push_back(it->second);
    lastEnd_ = end;
}

template <typename Key, typename Value>
void RangeIndex<Key, Value>::Seal()
{
    Key after{};
    if (begins_.empty() || (lastEnd_ && Next(*lastEnd_, after))) {
        begins_.push_back(after);
        refs_.push_back(gap);
    }
    lastEnd_.reset();
    refOf_.clear();
    // The rows of each bucket counted, then summed: walking rows and buckets side by side
    // mispredicted a branch at the end of every bucket.
    firstOf_.assign((size_t{1} << 16) + 1, 0);
    for (const Key& begin : begins_)
        ++firstOf_[RangeKeyHigh16(begin) + 1];
    SumBuckets();
}

template <typename Key, typename Value>
void RangeIndex<Key, Value>::SumBuckets()
{
    for (size_t high = 1; high < firstOf_.size(); ++high)
        firstOf_[high] += firstOf_[high - 1];
}

template <typename Key, typename Value>
std::string RangeIndex<Key, Value>::Pack() const
{
    std::string out;
    const uint32_t header[4] = {Value::magic, sizeof(Key), static_cast<uint32_t>(begins_.size()),
                                static_cast<uint32_t>(answers_.size())};
    Put(out, header, 4);
    Put(out, begins_.data(), begins_.size());
    Put(out, refs_.data(), refs_.size());
    Put(out, answers_.data(), answers_.size());
    return out;
}

template <typename Key, typename Value>
std::optional<RangeIndex<Key, Value>> RangeIndex<Key, Value>::Unpack(const ReadAt& read, size_t total,
                                                                     uint64_t& checksum)
{
    PackedChecksum sum;
    size_t at = 0;
    // Straight into place: the index is the bulk of what a run reads.
    const auto take = [&](void* to, size_t size) {
        if (size > total - at)
            return false;
        // Summed piece by piece as it comes, while the piece is still in the cache.
        constexpr size_t piece = size_t{1} << 16;
        for (size_t done = 0; done < size; done += piece) {
            char* into = static_cast<char*>(to) + done;
            const size_t n = std::min(piece, size - done);
            if (!read(into, n, at + done))
                return false;
            sum.Add({into, n});
        }
        at += size;
        char padding[8];
        const size_t pad = Padded(at) - at;
        if (pad > total - at || !read(padding, pad, at))
            return false;
        sum.Add({padding, pad});
        at += pad;
        return true;
    };
    uint32_t header[4];
    if (total < headerSize || total % 8 != 0 || !take(header, headerSize) || header[0] != Value::magic
        || header[1] != sizeof(Key))
        return std::nullopt;
    const size_t rows = header[2];
    const size_t answerBytes = header[3];
    if (rows == 0 || rows > total / sizeof(Key) || answerBytes > total || answerBytes >= gap)
        return std::nullopt;
    RangeIndex index;
    index.begins_.resize(rows);
    index.refs_.resize(rows);
    index.answers_.resize(answerBytes);
    if (!take(index.begins_.data(), rows * sizeof(Key)) || !take(index.refs_.data(), rows * sizeof(Ref))
        || !take(index.answers_.data(), answerBytes) || at != total)
        return std::nullopt;
    checksum = sum.Value();

    // Whatever the checksum said, a lookup must stay inside the arrays: rows from the lowest
    // address on, in order, each pointing at the start of a well-formed answer.
    // A bit per byte of answers; vector<bool>'s proxies made this loop the slowest part of a load.
    std::vector<uint64_t> starts(answerBytes / 64 + 1);
    for (std::string_view rest(index.answers_.data(), answerBytes); !rest.empty();) {
        const size_t start = answerBytes - rest.size();
        starts[start / 64] |= uint64_t{1} << (start % 64);
        if (!Value().ReadPacked(rest))
            return std::nullopt;
    }
    if (Key{} < index.begins_[0])
        return std::nullopt;
    // One walk over the rows, without a branch per row (a bad row is rare, and the answers'
    // starts come in no order): each row's answer and order checked, and its bucket counted, as
    // Seal would in a walk of its own.
    index.firstOf_.assign((size_t{1} << 16) + 1, 0);
    // Inlined: called once a row, a call cost as much as the check.
    const auto startsAnswer = [&](Ref ref) __attribute__((always_inline))
    {
        // Past the end (a gap's too), at answerBytes, where no answer starts.
        const size_t bit = std::min<size_t>(ref, answerBytes);
        return static_cast<bool>((ref == gap) | (starts[bit / 64] >> (bit % 64) & 1));
    };
    bool good = startsAnswer(index.refs_[0]);
    ++index.firstOf_[RangeKeyHigh16(index.begins_[0]) + 1];
    for (size_t i = 1; i < rows; ++i) {
        const Key begin = index.begins_[i];
        good &= startsAnswer(index.refs_[i]) & (index.begins_[i - 1] < begin);
        ++index.firstOf_[RangeKeyHigh16(begin) + 1];
    }
    if (!good)
        return std::nullopt;
    index.SumBuckets();
    return index;
}

template <typename Key, typename Value>
std::optional<RangeIndex<Key, Value>> RangeIndex<Key, Value>::Unpack(std::string_view bytes)
{
    uint64_t checksum = 0;
    return Unpack(
        [&](void* to, size_t size, size_t offset) {
            std::memcpy(to, bytes.data() + offset, size);
            return true;
        },
        bytes.size(), checksum);
}

template class RangeIndex<uint32_t, RangeAnswer>;
template class RangeIndex<Ipv6Number, RangeAnswer>;
template class RangeIndex<uint32_t, AsAnswer>;
template class RangeIndex<Ipv6Number, AsAnswer>;

}  // namespace quorvane
