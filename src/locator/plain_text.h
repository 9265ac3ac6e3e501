#pragma once
// Text that every output format takes as it is: printable ASCII, no backslash, no double quote
// (and, outside JSON, the quote too is fine).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace quorvane {

namespace plain_text_detail {

struct PlainBytes {
    bool tsv[256] = {};
    bool json[256] = {};
    constexpr PlainBytes()
    {
        for (int c = 0x20; c < 0x7F; ++c)
            tsv[c] = json[c] = c != '\\';
        json[static_cast<unsigned char>('"')] = false;
    }
};
inline constexpr PlainBytes plainBytes;

}  // namespace plain_text_detail

// How many bytes at the front of s pass unescaped; json also escapes the double quote. Inline:
// it runs on every field of every line, where a call cost as much as the check.
// Eight bytes at a time while a word has no byte to escape, the last eight overlapping the word
// before: an organisation's name is mostly a few such words, and byte by byte its escaping cost
// more than the AS's lookup.
inline size_t PlainPrefix(std::string_view s, bool json)
{
    constexpr uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
    // Set when a byte of w is below c (for c up to 0x80), or equal to it.
    const auto below = [](uint64_t w, uint64_t c) { return (w - ones * c) & ~w & highs; };
    const auto equal = [&](uint64_t w, uint64_t c) { return below(w ^ (ones * c), 1); };
    const auto plainWord = [&](const char* at) {
        uint64_t w;
        std::memcpy(&w, at, 8);
        return ((w & highs) | below(w, 0x20) | equal(w, 0x7F) | equal(w, '\\') | (json ? equal(w, '"') : 0)) == 0;
    };
    size_t i = 0;
    if (s.size() >= 8) {
        while (i + 8 <= s.size() && plainWord(s.data() + i))
            i += 8;
        if (i + 8 > s.size() && plainWord(s.data() + s.size() - 8))
            return s.size();
    }
    const bool* plain = json ? plain_text_detail::plainBytes.json : plain_text_detail::plainBytes.tsv;
    while (i < s.size() && plain[static_cast<unsigned char>(s[i])])
        ++i;
    return i;
}

// Passes unescaped in every format. Sixteen bytes at a time, the last sixteen overlapping: a
// load asks this of every organisation, and word by word that was a third of the load.
inline bool IsPlainText(std::string_view s)
{
    if (s.size() < 16)
        return PlainPrefix(s, true) == s.size();
    using Bytes = signed char __attribute__((vector_size(16)));
    const auto plain16 = [](const char* at) {
        Bytes v;
        std::memcpy(&v, at, 16);
        // Signed: the bytes from 0x80 up are below 0x20 too.
        const Bytes bad = (v < 0x20) | (v == 0x7F) | (v == '\\') | (v == '"');
        uint64_t halves[2];
        std::memcpy(halves, &bad, 16);
        return (halves[0] | halves[1]) == 0;
    };
    size_t i = 0;
    for (; i + 16 < s.size(); i += 16)
        if (!plain16(s.data() + i))
            return false;
    return plain16(s.data() + s.size() - 16);
}

}  // namespace quorvane
