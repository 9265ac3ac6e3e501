#include "locator/range_index.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace quorvane {

namespace {

// Packed form (little-endian), each part padded to 8 bytes: magic, key size, rows, answers;
// the begins; a 16-bit answer number per row; each answer as special flag, code length, name
// length and the bytes.
constexpr uint32_t magic = 0x32585651;  // "QVX2"
constexpr size_t headerSize = 16;

size_t Padded(size_t size)
{
    return (size + 7) & ~size_t{7};
}

uint32_t High16(uint32_t key)
{
    return key >> 16;
}
uint32_t High16(const Ipv6Number& key)
{
    return static_cast<uint32_t>(key.hi >> 48);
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
uint32_t Before(uint32_t k)
{
    return k - 1;
}
Ipv6Number Before(const Ipv6Number& k)
{
    return {k.lo == 0 ? k.hi - 1 : k.hi, k.lo - 1};
}
template <typename Key>
Key Top()
{
    if constexpr (std::is_same_v<Key, uint32_t>)
        return UINT32_MAX;
    else
        return {UINT64_MAX, UINT64_MAX};
}

template <typename T>
void Put(std::string& out, const T* items, size_t count)
{
    out.append(reinterpret_cast<const char*>(items), count * sizeof(T));
    out.resize(Padded(out.size()), '\0');
}

}  // namespace

void PackedChecksum::Add(std::string_view bytes)
{
    constexpr uint64_t prime = 0x100000001b3ULL;
    const auto word = [&](const void* p) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        h_ = (h_ ^ w) * prime;
    };
    while (carried_ > 0 && carried_ < 8 && !bytes.empty()) {
        carry_[carried_++] = static_cast<unsigned char>(bytes.front());
        bytes.remove_prefix(1);
    }
    if (carried_ == 8) {
        word(carry_);
        carried_ = 0;
    }
    for (; bytes.size() >= 8; bytes.remove_prefix(8))
        word(bytes.data());
    for (const char c : bytes)
        carry_[carried_++] = static_cast<unsigned char>(c);
}

uint64_t PackedChecksum::Value() const
{
    uint64_t h = h_;
    for (size_t i = 0; i < carried_; ++i)
        h = (h ^ carry_[i]) * 0x100000001b3ULL;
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

template <typename Key>
void RangeIndex<Key>::Add(Key begin, Key end, const RangeAnswer& answer)
{
    if (answer.code.size() > 255 || answer.name.size() > 255)
        throw std::length_error("an answer longer than 255 bytes");
    std::string key = answer.special ? "1" : "0";
    key.append(answer.code).append(1, '\0').append(answer.name);
    const auto [it, added] = answerNumbers_.try_emplace(std::move(key), static_cast<uint16_t>(answers_.size()));
    if (added) {
        if (answers_.size() == gap)
            throw std::length_error("more than 65535 distinct answers");
        answers_.push_back(answer);
    }
    Key after{};
    if (!lastEnd_ ? Key{} < begin : (Next(*lastEnd_, after) && after < begin)) {
        begins_.push_back(after);
        answerOf_.push_back(gap);
    }
    begins_.push_back(begin);
    answerOf_.push_back(it->second);
    lastEnd_ = end;
}

template <typename Key>
void RangeIndex<Key>::Seal()
{
    Key after{};
    if (begins_.empty() || (lastEnd_ && Next(*lastEnd_, after))) {
        begins_.push_back(after);
        answerOf_.push_back(gap);
    }
    lastEnd_.reset();
    answerNumbers_.clear();
    firstOf_.assign((size_t{1} << 16) + 1, 0);
    size_t row = 0;
    for (uint32_t high = 0; high <= (1u << 16); ++high) {
        while (row < begins_.size() && High16(begins_[row]) < high)
            ++row;
        firstOf_[high] = static_cast<uint32_t>(row);
    }
}

template <typename Key>
size_t RangeIndex<Key>::Find(Key key) const
{
    // begins_[0] is the lowest address, so the row before the first greater begin exists.
    const uint32_t high = High16(key);
    const auto after = std::upper_bound(begins_.begin() + firstOf_[high], begins_.begin() + firstOf_[high + 1], key);
    const auto row = static_cast<size_t>(after - begins_.begin()) - 1;
    return answerOf_[row] == gap ? none : row;
}

template <typename Key>
Key RangeIndex<Key>::End(size_t row) const
{
    return row + 1 < begins_.size() ? Before(begins_[row + 1]) : Top<Key>();
}

template <typename Key>
std::string RangeIndex<Key>::Pack() const
{
    std::string out;
    const uint32_t header[4] = {magic, sizeof(Key), static_cast<uint32_t>(begins_.size()),
                                static_cast<uint32_t>(answers_.size())};
    Put(out, header, 4);
    Put(out, begins_.data(), begins_.size());
    Put(out, answerOf_.data(), answerOf_.size());
    for (const RangeAnswer& a : answers_) {
        out += static_cast<char>(a.special ? 1 : 0);
        out += static_cast<char>(a.code.size());
        out += static_cast<char>(a.name.size());
        out += a.code;
        out += a.name;
    }
    out.resize(Padded(out.size()), '\0');
    return out;
}

template <typename Key>
std::optional<RangeIndex<Key>> RangeIndex<Key>::Unpack(const ReadAt& read, size_t total, uint64_t& checksum)
{
    PackedChecksum sum;
    size_t at = 0;
    // Straight into place: the index is the bulk of what a run reads.
    const auto take = [&](void* to, size_t size) {
        if (size > total - at || !read(to, size, at))
            return false;
        sum.Add({static_cast<const char*>(to), size});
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
    if (total < headerSize || total % 8 != 0 || !take(header, headerSize) || header[0] != magic
        || header[1] != sizeof(Key))
        return std::nullopt;
    const size_t rows = header[2];
    const size_t answers = header[3];
    if (rows == 0 || rows > total / sizeof(Key) || answers >= gap)
        return std::nullopt;
    RangeIndex index;
    index.begins_.resize(rows);
    index.answerOf_.resize(rows);
    if (!take(index.begins_.data(), rows * sizeof(Key)) || !take(index.answerOf_.data(), rows * sizeof(uint16_t)))
        return std::nullopt;
    std::string text(total - at, '\0');
    if (!read(text.data(), text.size(), at))
        return std::nullopt;
    sum.Add(text);
    checksum = sum.Value();

    std::string_view rest = text;
    index.answers_.resize(answers);
    for (RangeAnswer& a : index.answers_) {
        if (rest.size() < 3 || static_cast<unsigned char>(rest[0]) > 1)
            return std::nullopt;
        const size_t code = static_cast<unsigned char>(rest[1]), name = static_cast<unsigned char>(rest[2]);
        if (rest.size() < 3 + code + name)
            return std::nullopt;
        a.special = rest[0] == 1;
        a.code = rest.substr(3, code);
        a.name = rest.substr(3 + code, name);
        rest.remove_prefix(3 + code + name);
    }
    if (rest.size() >= 8 || rest.find_first_not_of('\0') != std::string_view::npos)
        return std::nullopt;
    // Whatever the checksum said, a lookup must stay inside the arrays: rows from the lowest
    // address on, in order, and answer numbers that exist.
    if (Key{} < index.begins_[0])
        return std::nullopt;
    for (size_t i = 0; i < rows; ++i) {
        if ((index.answerOf_[i] >= answers && index.answerOf_[i] != gap)
            || (i > 0 && !(index.begins_[i - 1] < index.begins_[i])))
            return std::nullopt;
    }
    index.Seal();
    return index;
}

template <typename Key>
std::optional<RangeIndex<Key>> RangeIndex<Key>::Unpack(std::string_view bytes)
{
    uint64_t checksum = 0;
    return Unpack(
        [&](void* to, size_t size, size_t offset) {
            std::memcpy(to, bytes.data() + offset, size);
            return true;
        },
        bytes.size(), checksum);
}

template class RangeIndex<uint32_t>;
template class RangeIndex<Ipv6Number>;

}  // namespace quorvane
