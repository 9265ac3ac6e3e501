/*
 * Turns addresses into answer lines, in JSON or tab-separated form. One parses and answers a
 * single address. Stream reads a descriptor 64 KiB at a time, splits each read into lines, carries
 * an unfinished line into the next read, and looks up the parsed addresses of a read in one
 * FindEach call. Each read's answers and malformed-line messages are collected in input order and
 * flushed before the next read, so output streams. Write assembles a line from the Append helpers,
 * and every byte that comes from the input or the database passes through AppendEscaped.
 */
#include "locate_stream.h"

#include "escape_text.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace quorvane {

Locate::Locate(const std::string& databasePath, LocateFormat format) : locator_(databasePath), format_(format)
{}

void Locate::AppendRange(std::string& out, const Location& at) const
{
    if (format_.json) {
        out.append(",\"range\":[\"").append(FormatAddress(at.first)).append("\",\"");
        out.append(FormatAddress(at.last)).append("\"]");
    } else {
        out.append(1, '\t').append(FormatAddress(at.first)).append(1, '\t').append(FormatAddress(at.last));
    }
}

// With no owner the AS fields are written empty, or null in JSON. In tab-separated output an
// owner's non-empty tabbed text is appended unchanged; otherwise the fields are built.
void Locate::AppendAs(std::string& out, const std::optional<AsOwner>& owner) const
{
    if (!owner)
        out.append(format_.json ? ",\"asn\":null,\"organisation\":null" : "\t\t");
    else if (!format_.json && !owner->tabbed.empty())
        out.append(owner->tabbed);
    else
        AppendAsText(out, *owner);
}

void Locate::AppendAsText(std::string& out, const AsOwner& owner) const
{
    // The number and what surrounds it in one append: piece by piece, the appends cost more
    // than the number's digits.
    static constexpr std::string_view jsonBefore = ",\"asn\":", jsonAfter = ",\"organisation\":\"";
    // Sized for the JSON text around the number plus ten digits; the tab-separated form needs
    // less.
    char head[jsonBefore.size() + 10 + jsonAfter.size()];
    char* end = head;
    if (format_.json)
        end = std::copy(jsonBefore.begin(), jsonBefore.end(), end);
    else
        *end++ = '\t';
    end = std::to_chars(end, end + 10, owner.number).ptr;
    if (format_.json)
        end = std::copy(jsonAfter.begin(), jsonAfter.end(), end);
    else
        *end++ = '\t';
    out.append(head, end);
    if (owner.tabbed.empty())
        AppendEscaped(out, owner.organisation, format_.json);
    else
        out.append(owner.organisation);  // nothing in it to escape
    if (format_.json)
        out.append(1, '"');
}

// A malformed address returns before any lookup. Without --asn only Find runs, and the AS part of
// the answer stays empty.
Locate::Outcome Locate::One(std::string_view address, std::string& out)
{
    const std::optional<IpAddress> parsed = ParseAddress(address);
    if (!parsed) {
        AppendMalformed(address, out);
        return Outcome::Malformed;
    }
    if (format_.asn)
        return Write(address, locator_.FindWithAs(*parsed), out);
    return Write(address, {locator_.Find(*parsed), std::nullopt}, out);
}

Locate::Outcome Locate::Write(std::string_view address, const Locator::Both& answer, std::string& out)
{
    const Location& at = answer.location;
    const std::optional<AsOwner>& owner = answer.as;
    // Any kind other than None counts as answered, special-purpose blocks with their empty code
    // too. JSON always has a range member, while tab-separated output has one only with --range.
    const bool found = at.kind != Location::Kind::None;
    if (format_.json) {
        out.append("{\"address\":\"");
        AppendEscaped(out, address, true);
        out.append("\",\"code\":\"");
        AppendEscaped(out, at.code, true);
        out.append("\",\"name\":\"");
        AppendEscaped(out, at.name, true);
        out.append(1, '"');
        if (found)
            AppendRange(out, at);
        else
            out.append(",\"range\":null");
        if (format_.asn)
            AppendAs(out, owner);
        out.append("}\n");
    } else {
        AppendEscaped(out, address, false);
        out.append(1, '\t');
        AppendEscaped(out, at.code, false);
        out.append(1, '\t');
        AppendEscaped(out, at.name, false);
        if (format_.range) {
            if (found)
                AppendRange(out, at);
            else
                out.append("\t\t");
        }
        if (format_.asn)
            AppendAs(out, owner);
        out.append(1, '\n');
    }
    return found ? Outcome::Answered : Outcome::NotFound;
}

void Locate::AppendMalformed(std::string_view address, std::string& out) const
{
    if (format_.json) {
        out.append("{\"address\":\"");
        AppendEscaped(out, address, true);
        out.append("\",\"error\":\"malformed address\"}\n");
        return;
    }
    AppendEscaped(out, address, false);
    // Empty fields, as many as an answer has.
    out.append(format_.range ? "\t\t\t\t" : "\t\t").append(format_.asn ? "\t\t\n" : "\n");
}

bool Locate::Stream(int inFd, int outFd, int errFd)
{
    bool all = true;
    size_t lineNo = 0;
    std::vector<char> buffer(1 << 16);
    std::string pending;  // a line split between reads, up to longestLine + 1 bytes of it
    std::string joined;  // that line once complete, until its read's lines are answered
    std::vector<std::string_view> lines;
    std::vector<IpAddress> addresses;
    std::vector<size_t> lineOf;  // the line of each address
    std::string out, errors;
    // The caller has already counted lineNo for this line. The echo is cut to longestLine, and the
    // message to 80 bytes with "..." after a longer one.
    const auto malformed = [&](std::string_view line) {
        const std::string_view kept = line.substr(0, longestLine);
        AppendMalformed(kept, out);
        errors.append("quorvane-locate: line ").append(std::to_string(lineNo)).append(": malformed address '");
        AppendEscaped(errors, kept.substr(0, 80), false);
        errors.append(kept.size() > 80 ? "...'\n" : "'\n");
        all = false;
    };
    // The lines of one read, looked up together, answered in order.
    const auto answerLines = [&] {
        addresses.clear();
        lineOf.clear();
        // Taken by reference so the dropped CR also leaves the view that Write later echoes. The
        // element's position gives its line index.
        for (std::string_view& line : lines) {
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            // Such a line is never parsed, so malformedUpTo reports it. A split line is capped at
            // longestLine + 1 bytes, so a 5000-byte line still measures 4097 and fails.
            if (line.size() > longestLine)
                continue;
            if (const std::optional<IpAddress> parsed = ParseAddress(line)) {
                addresses.push_back(*parsed);
                lineOf.push_back(static_cast<size_t>(&line - lines.data()));
            }
        }
        size_t next = 0;
        // next is the first line not yet written. Each answer first writes the malformed lines
        // before its own, so lines[next++] in the callback is that answer's line.
        const auto malformedUpTo = [&](size_t end) {
            for (; next < end; ++next) {
                ++lineNo;
                malformed(lines[next]);
            }
        };
        // The bounds only where the range is written (JSON always has it); the AS's never are.
        const Locator::Asked asked{format_.asn, format_.range || format_.json};
        locator_.FindEach(addresses.data(), addresses.size(), asked, [&](size_t k, const Locator::Both& answer) {
            malformedUpTo(lineOf[k]);
            ++lineNo;
            // Write comes before && so the line is written even after an earlier failure.
            all = Write(lines[next++], answer, out) == Outcome::Answered && all;
        });
        malformedUpTo(lines.size());
        // The views point into buffer and joined, which the next read overwrites.
        lines.clear();
    };
    for (;;) {
        const ssize_t got = ::read(inFd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw std::runtime_error(std::string("cannot read the addresses: ") + std::strerror(errno));
        if (got == 0)
            break;
        std::string_view chunk(buffer.data(), static_cast<size_t>(got));
        for (size_t nl; (nl = chunk.find('\n')) != std::string_view::npos; chunk.remove_prefix(nl + 1)) {
            if (pending.empty()) {
                lines.push_back(chunk.substr(0, nl));
            } else {
                // pending never exceeds longestLine + 1, so the subtraction cannot wrap. For
                // example, 4000 pending bytes take at most 97 more.
                pending.append(chunk.substr(0, std::min(nl, longestLine + 1 - pending.size())));
                // The swap hands the completed line to joined without a copy. Only the first
                // newline of a read can complete pending, so one joined per read suffices until
                // answerLines runs.
                joined.swap(pending);
                pending.clear();
                lines.push_back(joined);
            }
        }
        answerLines();
        pending.append(chunk.substr(0, std::min(chunk.size(), longestLine + 1 - pending.size())));
        // Both buffers are flushed after every read, so a consumer sees answers before the input
        // ends.
        WriteAll(errFd, errors);
        errors.clear();
        WriteAll(outFd, out);
        out.clear();
    }
    // A final line without a newline is still answered.
    if (!pending.empty()) {
        lines.push_back(pending);
        answerLines();
    }
    WriteAll(errFd, errors);
    WriteAll(outFd, out);
    return all;
}

// Loops over partial writes and retries on EINTR. A zero-byte write counts as failure so the loop
// cannot spin.
void WriteAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t put = ::write(fd, text.data(), text.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            throw std::runtime_error(std::string("cannot write the answers: ") + std::strerror(errno));
        text.remove_prefix(static_cast<size_t>(put));
    }
}

}  // namespace quorvane
