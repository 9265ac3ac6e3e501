/*
 * Reads the committed line-oriented source files. ForEachLine streams the lines of a gzip or plain
 * file through zlib and adds the file and line number to errors thrown by its callback.
 * SplitCsvLine breaks one line into fields and handles double-quoted sections. The two ReadNumber
 * overloads parse decimal IPv4 and IPv6 keys and reject anything out of range.
 */
#include "csv_rows.h"

#include <charconv>
#include <memory>
#include <stdexcept>
#include <zlib.h>

namespace quorvane {

std::optional<std::vector<std::string>> SplitCsvLine(std::string_view line)
{
    // Starts with one empty field, so an empty line gives one field and "a," gives two.
    std::vector<std::string> fields(1);
    size_t i = 0;
    // The <= allows a final pass when a trailing comma has moved i to the end, which adds the
    // empty last field.
    while (i <= line.size()) {
        std::string& field = fields.back();
        // A quote at the start of a field opens a quoted section, e.g. "a,\"b\"\"c\",d" splits
        // into a, b"c and d.
        if (i < line.size() && line[i] == '"' && field.empty()) {
            for (++i;; ++i) {
                if (i == line.size())
                    return std::nullopt;  // still open
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        field += '"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line[i];
            }
            // Only a comma or the end of the line may follow a closing quote; "\"a\"b" gives
            // nullopt.
            if (i < line.size() && line[i] != ',')
                return std::nullopt;
        }
        const size_t comma = line.find(',', i);
        if (comma == std::string_view::npos) {
            field.append(line.substr(i));
            break;
        }
        field.append(line.substr(i, comma - i));
        fields.emplace_back();
        i = comma + 1;
    }
    return fields;
}

bool ReadNumber(std::string_view field, uint32_t& v)
{
    // Parsing into 64 bits lets 4294967296 parse and then fail the UINT32_MAX test. from_chars
    // itself rejects a sign and blanks, and the end check rejects trailing characters.
    uint64_t wide = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), wide);
    v = static_cast<uint32_t>(wide);
    return ec == std::errc() && end == field.data() + field.size() && wide <= UINT32_MAX;
}

// Below 2^128.
bool ReadNumber(std::string_view field, Ipv6Number& v)
{
    // 2^128-1 has 39 decimal digits, so longer input cannot fit.
    if (field.empty() || field.size() > 39)
        return false;
    unsigned __int128 n = 0;
    for (const char c : field) {
        if (c < '0' || c > '9')
            return false;
        const unsigned __int128 next = n * 10 + static_cast<unsigned>(c - '0');
        // When n * 10 + digit wraps past 2^128, dividing by 10 no longer gives back n, so the
        // value is rejected.
        if (next / 10 != n)
            return false;
        n = next;
    }
    v = {static_cast<uint64_t>(n >> 64), static_cast<uint64_t>(n)};
    return true;
}

void ForEachLine(const std::string& path, const std::function<void(std::string_view line)>& take)
{
    // gzopen also reads uncompressed files as they are. The unique_ptr calls gzclose on every
    // exit, including throws.
    const std::unique_ptr<gzFile_s, int (*)(gzFile)> in(gzopen(path.c_str(), "rb"), gzclose);
    if (!in)
        throw std::runtime_error(path + ": cannot open");
    gzbuffer(in.get(), 1 << 16);
    std::vector<char> line(1 << 16);
    for (size_t lineNo = 1; gzgets(in.get(), line.data(), static_cast<int>(line.size())); ++lineNo) {
        std::string_view text(line.data());
        const bool whole = !text.empty() && text.back() == '\n';
        // gzgets stops at size-1 characters, so a buffer filled with no newline means the line did
        // not fit.
        if (!whole && text.size() + 1 == line.size())
            throw std::runtime_error(path + ":" + std::to_string(lineNo) + ": line longer than 64 KiB");
        // Strips both \n and \r, so CRLF files give the same fields.
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.remove_suffix(1);
        if (text.empty())
            continue;
        try {
            take(text);
        } catch (const std::runtime_error& e) {
            throw std::runtime_error(path + ":" + std::to_string(lineNo) + ": " + e.what());
        }
    }
    int err = Z_OK;
    const char* message = gzerror(in.get(), &err);
    // gzgets returns null both at the end and on error, so the stream state is checked after the
    // loop; a corrupt or truncated stream throws here.
    if (err != Z_OK && err != Z_BUF_ERROR)
        throw std::runtime_error(path + ": " + message);
}

}  // namespace quorvane
