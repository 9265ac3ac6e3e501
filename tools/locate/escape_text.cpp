#include "escape_text.h"

#include "locator/plain_text.h"

#include <cstdint>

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
        i += PlainPrefix(bytes.substr(i), json);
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
