#include "locator/range_index.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace quorvane {

namespace {

// Packed form (little-endian): magic, key size, rows, answers; begins; ends; a 16-bit answer
// number per row; then each answer as special flag, code length, name length and the bytes.
constexpr uint32_t magic = 0x31585651;  // "QVX1"

uint32_t High16(uint32_t key)
{
    return key >> 16;
}
uint32_t High16(const Ipv6Number& key)
{
    return static_cast<uint32_t>(key.hi >> 48);
}

template <typename Key>
void PutKeys(std::string& out, const std::vector<Key>& keys)
{
    const size_t at = out.size();
    out.resize(at + keys.size() * sizeof(Key));
    std::memcpy(out.data() + at, keys.data(), keys.size() * sizeof(Key));
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}
    bool Take(void* to, size_t size)
    {
        if (rest.size() < size)
            return false;
        std::memcpy(to, rest.data(), size);
        rest.remove_prefix(size);
        return true;
    }
    bool Take(std::string& to, size_t size)
    {
        if (rest.size() < size)
            return false;
        to.assign(rest.substr(0, size));
        rest.remove_prefix(size);
        return true;
    }
    bool Done() const { return rest.empty(); }

private:
    std::string_view rest;
};

}  // namespace

template <typename Key>
void RangeIndex<Key>::Add(Key begin, Key end, const RangeAnswer& answer)
{
    if (answer.code.size() > 255 || answer.name.size() > 255)
        throw std::length_error("an answer longer than 255 bytes");
    std::string key = answer.special ? "1" : "0";
    key.append(answer.code).append(1, '\0').append(answer.name);
    const auto [it, added] = answerNumbers_.try_emplace(std::move(key), static_cast<uint16_t>(answers_.size()));
    if (added) {
        if (answers_.size() == 65536)
            throw std::length_error("more than 65536 distinct answers");
        answers_.push_back(answer);
    }
    begins_.push_back(begin);
    ends_.push_back(end);
    answerOf_.push_back(it->second);
}

template <typename Key>
void RangeIndex<Key>::Seal()
{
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
    const uint32_t high = High16(key);
    const auto from = begins_.begin() + firstOf_[high];
    const auto after = std::upper_bound(from, begins_.begin() + firstOf_[high + 1], key);
    if (after == begins_.begin())
        return none;
    const auto row = static_cast<size_t>(after - begins_.begin()) - 1;
    return ends_[row] >= key ? row : none;
}

template <typename Key>
std::string RangeIndex<Key>::Pack() const
{
    std::string out;
    const uint32_t header[4] = {magic, sizeof(Key), static_cast<uint32_t>(begins_.size()),
                                static_cast<uint32_t>(answers_.size())};
    out.append(reinterpret_cast<const char*>(header), sizeof header);
    PutKeys(out, begins_);
    PutKeys(out, ends_);
    PutKeys(out, answerOf_);
    for (const RangeAnswer& a : answers_) {
        out += static_cast<char>(a.special ? 1 : 0);
        out += static_cast<char>(a.code.size());
        out += static_cast<char>(a.name.size());
        out += a.code;
        out += a.name;
    }
    return out;
}

template <typename Key>
std::optional<RangeIndex<Key>> RangeIndex<Key>::Unpack(std::string_view bytes)
{
    Reader in(bytes);
    uint32_t header[4];
    if (!in.Take(header, sizeof header) || header[0] != magic || header[1] != sizeof(Key))
        return std::nullopt;
    const size_t rows = header[2];
    const size_t answers = header[3];
    if (rows > bytes.size() / (2 * sizeof(Key)) || answers > 65536)
        return std::nullopt;
    RangeIndex index;
    index.begins_.resize(rows);
    index.ends_.resize(rows);
    index.answerOf_.resize(rows);
    if (!in.Take(index.begins_.data(), rows * sizeof(Key)) || !in.Take(index.ends_.data(), rows * sizeof(Key)) ||
        !in.Take(index.answerOf_.data(), rows * sizeof(uint16_t)))
        return std::nullopt;
    index.answers_.resize(answers);
    for (RangeAnswer& a : index.answers_) {
        unsigned char sizes[3];
        if (!in.Take(sizes, 3) || sizes[0] > 1 || !in.Take(a.code, sizes[1]) || !in.Take(a.name, sizes[2]))
            return std::nullopt;
        a.special = sizes[0] == 1;
    }
    if (!in.Done())
        return std::nullopt;
    // Whatever the checksum said, a lookup must stay inside the arrays: ordered, disjoint rows
    // and answer numbers that exist.
    for (size_t i = 0; i < rows; ++i) {
        if (index.ends_[i] < index.begins_[i] || index.answerOf_[i] >= answers ||
            (i > 0 && !(index.ends_[i - 1] < index.begins_[i])))
            return std::nullopt;
    }
    index.Seal();
    return index;
}

template class RangeIndex<uint32_t>;
template class RangeIndex<Ipv6Number>;

uint64_t PackedChecksum(std::string_view bytes)
{
    uint64_t h = 0xcbf29ce484222325ULL;
    constexpr uint64_t prime = 0x100000001b3ULL;
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        h = (h ^ word) * prime;
    }
    for (; i < bytes.size(); ++i)
        h = (h ^ static_cast<unsigned char>(bytes[i])) * prime;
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

}  // namespace quorvane
