#include "escape_text.h"

#include <cstdint>
#include <cstring>

namespace quorvane {

namespace {

constexpr char hex[] = "0123456789abcdef";

// The length of the well-formed UTF-8 character at the start of s and its code point; 0 when
// the first byte does not begin one.
size_t DecodeOne(std::string_view s, uint32_t& cp)
{
    const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = b(0);
    size_t length;
    uint32_t min;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, min = 0x80, cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, min = 0x800, cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, min = 0x10000, cp = lead & 0x07;
    } else {
        return 0;
    }
    if (s.size() < length)
        return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((b(i) & 0xC0) != 0x80)
            return 0;
        cp = cp << 6 | (b(i) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return length;
}

// Which bytes pass as they are: printable ASCII but the backslash (and, in JSON, the quote).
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
constexpr PlainBytes plainBytes;

// How many bytes at the front of s pass as they are. Eight at a time while a word has no byte
// to escape, the last eight overlapping the word before: an organisation's name is mostly a few
// such words, and byte by byte its escaping cost more than the AS's lookup.
size_t PlainRun(std::string_view s, bool json)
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
    const bool* plain = json ? plainBytes.json : plainBytes.tsv;
    while (i < s.size() && plain[static_cast<unsigned char>(s[i])])
        ++i;
    return i;
}

// Whether all of s, 16 bytes or more, passes as it is: sixteen bytes at a time, the last sixteen
// overlapping. An organisation is mostly two such pieces, and word by word its check cost more
// than the AS's lookup.
bool PlainLong(std::string_view s, bool json)
{
    using Bytes = signed char __attribute__((vector_size(16)));
    const auto plain16 = [json](const char* at) {
        Bytes v;
        std::memcpy(&v, at, 16);
        // Signed: the bytes from 0x80 up are below 0x20 too.
        Bytes bad = (v < 0x20) | (v == 0x7F) | (v == '\\');
        if (json)
            bad |= v == '"';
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

void AppendU(std::string& out, uint32_t cp)
{
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += hex[(cp >> shift) & 15];
}

}  // namespace

void AppendEscaped(std::string& out, std::string_view bytes, bool json)
{
    if (bytes.size() >= 16 && PlainLong(bytes, json)) {
        out.append(bytes);
        return;
    }
    for (size_t i = 0; i < bytes.size();) {
        // A run of bytes that pass as they are, written in one go: names are mostly nothing else.
        const size_t start = i;
        i += PlainRun(bytes.substr(i), json);
        out.append(bytes.substr(start, i - start));
        if (i == bytes.size())
            break;
        uint32_t cp = 0;
        const size_t length = DecodeOne(bytes.substr(i), cp);
        if (length == 0) {
            out += "\xEF\xBF\xBD";  // U+FFFD
            ++i;
            continue;
        }
        switch (cp) {
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        default:
            if (cp < 0x20 || cp == 0x7F) {
                if (json) {
                    AppendU(out, cp);
                } else {
                    out += "\\x";
                    out += hex[cp >> 4];
                    out += hex[cp & 15];
                }
            } else if ((cp >= 0x80 && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029) {
                AppendU(out, cp);
            } else {
                out.append(bytes.substr(i, length));
            }
        }
        i += length;
    }
}

}  // namespace quorvane
