#include "escape_text.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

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

typedef signed char Bytes8 __attribute__((vector_size(8)));
typedef signed char Bytes16 __attribute__((vector_size(16)));

// Whether the N bytes at at pass as they are, checked side by side.
template <size_t N>
bool PlainChunk(const char* at, bool json)
{
    using Bytes = std::conditional_t<N == 8, Bytes8, Bytes16>;
    static_assert(sizeof(Bytes) == N);
    Bytes v;
    std::memcpy(&v, at, N);
    // Signed: the bytes from 0x80 up are below 0x20 too.
    Bytes bad = (v < 0x20) | (v == 0x7F) | (v == '\\');
    if (json)
        bad |= v == '"';
    uint64_t words[N / 8];
    std::memcpy(words, &bad, N);
    uint64_t any = 0;
    for (const uint64_t w : words)
        any |= w;
    return any == 0;
}

// How many bytes at the front of s pass as they are. Sixteen at a time while a chunk has no byte
// to escape, the last chunk overlapping the one before (eight, for a text shorter than sixteen):
// a name or an organisation is mostly a chunk or two of such bytes, and byte by byte its escaping
// cost more than the AS's lookup.
size_t PlainRun(std::string_view s, bool json)
{
    size_t i = 0;
    while (i + 16 <= s.size() && PlainChunk<16>(s.data() + i, json))
        i += 16;
    if (i + 16 > s.size()) {  // no chunk had a byte to escape: the tail is left
        const bool tailPlain = s.size() >= 16
            ? PlainChunk<16>(s.data() + s.size() - 16, json)
            : s.size() >= 8 && PlainChunk<8>(s.data(), json) && PlainChunk<8>(s.data() + s.size() - 8, json);
        if (tailPlain)
            return s.size();
    }
    const bool* plain = json ? plainBytes.json : plainBytes.tsv;
    while (i < s.size() && plain[static_cast<unsigned char>(s[i])])
        ++i;
    return i;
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
