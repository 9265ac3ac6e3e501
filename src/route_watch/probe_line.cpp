/*
 * Writes and reads the one-line text form of probe events. Each line is a kind word followed by
 * KEY=VALUE words in a fixed order, separated by single spaces, except error lines, which carry
 * free text. Parsing rejects control bytes, non-ASCII outside error text, empty words, numbers
 * with a leading zero and values out of range, so each accepted line has a single spelling. Fields
 * walks the words with the expected keys in order, and the per-kind readers check shape first,
 * then convert the values.
 */
#include "route_watch/probe_line.h"

#include "route_watch/address_text.h"

#include <vector>

namespace quorvane {
namespace {

// The kind word of a header line, which is the only kind followed by a bare version number.
constexpr std::string_view kFirstWord = "probe";

bool IsControl(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    // Bytes below space, DEL and tab all count, so words can only be separated by single spaces.
    return byte < 0x20 || byte == 0x7f;
}

// Only "0" may start with a zero, so every number has one spelling and lines read back exactly.
std::optional<uint64_t> ReadNumber(std::string_view text)
{
    // UINT64_MAX has 20 digits, so the length limit alone cannot rule out overflow.
    if (text.empty() || text.size() > 20 || (text.size() > 1 && text.front() == '0'))
        return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const auto digit = static_cast<uint64_t>(c - '0');
        // The check avoids the multiplication overflowing: value × 10 + digit exceeds the maximum
        // exactly when value > (max − digit) / 10 in integer division, so "18446744073709551616"
        // is rejected.
        if (value > (UINT64_MAX - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

std::optional<int> ReadTtl(std::string_view text)
{
    const auto value = ReadNumber(text);
    if (!value || *value < 1 || *value > 255)
        return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<uint64_t> ReadRound(std::string_view text)
{
    const auto value = ReadNumber(text);
    // Round numbers start at 1; 0 is refused.
    if (!value || *value == 0)
        return std::nullopt;
    return value;
}

// The KEY=VALUE words from `first` on, the keys expected in order. Once a key is missing every
// later one is too, so a present last key vouches for all before it.
class Fields {
public:
    Fields(const std::vector<std::string_view>& words, size_t first) : words_(words), at_(first) {}

    // For required keys: a miss sets missing_, and from then on every call returns nothing, so
    // callers need only test the last required value.
    std::optional<std::string_view> Next(std::string_view key)
    {
        const auto value = Optional(key);
        missing_ = !value;
        return value;
    }
    // An absent optional key leaves missing_ alone, so the keys after it still read. A word with
    // an empty value, such as "name=", never matches because it must be longer than the key plus
    // '='.
    std::optional<std::string_view> Optional(std::string_view key)
    {
        if (missing_ || at_ >= words_.size())
            return std::nullopt;
        const std::string_view word = words_[at_];
        if (word.size() <= key.size() + 1 || !word.starts_with(key) || word[key.size()] != '=')
            return std::nullopt;
        ++at_;
        return word.substr(key.size() + 1);
    }
    // False after any missing required key, so it also confirms that every required key was
    // present and nothing followed.
    bool AtEnd() const { return !missing_ && at_ == words_.size(); }

private:
    const std::vector<std::string_view>& words_;
    size_t at_;
    bool missing_ = false;
};

std::optional<ProbeEvent> ReadHeader(Fields& fields)
{
    ProbeHeader header;
    const auto target = fields.Next("target");
    const auto family = fields.Next("family");
    const auto interval = fields.Next("interval_ms");
    const auto rounds = fields.Next("rounds");
    const auto maxTtl = fields.Next("max_ttl");
    const auto timeout = fields.Next("timeout_ms");
    const auto names = fields.Next("names");
    // Only names, the last required key, is tested before the other values are dereferenced,
    // because its presence vouches for all the earlier ones.
    if (!names || !fields.AtEnd() || !IsAddressText(*target) || (*family != "4" && *family != "6")
        || (*names != "0" && *names != "1"))
        return std::nullopt;
    // The numbers are converted only after the line's shape has passed.
    const auto intervalMs = ReadNumber(*interval);
    const auto roundCount = ReadNumber(*rounds);
    const auto ttl = ReadTtl(*maxTtl);
    const auto timeoutMs = ReadNumber(*timeout);
    if (!intervalMs || !roundCount || !ttl || !timeoutMs)
        return std::nullopt;
    header.target = std::string(*target);
    header.family = *family == "4" ? 4 : 6;
    header.intervalMs = *intervalMs;
    header.rounds = *roundCount;
    header.maxTtl = *ttl;
    header.timeoutMs = *timeoutMs;
    header.names = *names == "1";
    return header;
}

std::optional<ProbeEvent> ReadReply(Fields& fields, bool unreachable)
{
    const auto round = fields.Next("round");
    const auto ttl = fields.Next("ttl");
    const auto from = fields.Next("from");
    const auto rtt = fields.Next("rtt_us");
    // rtt_us is the last required key; the optional name may follow it.
    if (!rtt || !IsAddressText(*from))
        return std::nullopt;
    ProbeReply reply;
    if (const auto name = fields.Optional("name")) {
        if (!IsProbeName(*name))
            return std::nullopt;
        reply.name = std::string(*name);
    }
    const auto roundNumber = ReadRound(*round);
    const auto ttlNumber = ReadTtl(*ttl);
    const auto rttUs = ReadNumber(*rtt);
    // AtEnd rejects any word after the name, or any unknown word where the name would be.
    if (!fields.AtEnd() || !roundNumber || !ttlNumber || !rttUs)
        return std::nullopt;
    reply.round = *roundNumber;
    reply.ttl = *ttlNumber;
    reply.from = std::string(*from);
    reply.rttUs = *rttUs;
    reply.unreachable = unreachable;
    return reply;
}

// timeout and reached: a round and a TTL.
template <typename Event>
std::optional<ProbeEvent> ReadRoundTtl(Fields& fields)
{
    const auto round = fields.Next("round");
    const auto ttl = fields.Next("ttl");
    // ttl is the last required key, and nothing may follow it.
    if (!ttl || !fields.AtEnd())
        return std::nullopt;
    const auto roundNumber = ReadRound(*round);
    const auto ttlNumber = ReadTtl(*ttl);
    if (!roundNumber || !ttlNumber)
        return std::nullopt;
    return Event{*roundNumber, *ttlNumber};
}

std::optional<ProbeEvent> ReadRoundEnd(Fields& fields)
{
    const auto round = fields.Next("round");
    if (!round || !fields.AtEnd())
        return std::nullopt;
    const auto roundNumber = ReadRound(*round);
    if (!roundNumber)
        return std::nullopt;
    return ProbeRoundEnd{*roundNumber};
}

std::optional<ProbeEvent> ReadError(std::string_view line)
{
    constexpr std::string_view prefix = "error ";
    // The caller has already matched the prefix, so the substr is in range. Inner spaces and bytes
    // above 0x7e are kept; only an empty text or a space at either edge is refused.
    const std::string_view text = line.substr(prefix.size());
    if (text.empty() || text.front() == ' ' || text.back() == ' ')
        return std::nullopt;
    return ProbeError{std::string(text)};
}

std::vector<std::string_view> SplitWords(std::string_view line)
{
    std::vector<std::string_view> words;
    size_t from = 0;
    while (true) {
        const size_t space = line.find(' ', from);
        // Consecutive spaces yield empty words, which ParseProbeLine refuses; an empty line yields
        // one empty word.
        words.push_back(line.substr(from, space == std::string_view::npos ? std::string_view::npos : space - from));
        if (space == std::string_view::npos)
            return words;
        from = space + 1;
    }
}

struct LineWriter {
    std::string operator()(const ProbeHeader& h) const
    {
        // The keys are written in the order ReadHeader expects them.
        return std::string(kFirstWord) + " " + std::to_string(kProbeLineVersion) + " target=" + h.target
            + " family=" + std::to_string(h.family) + " interval_ms=" + std::to_string(h.intervalMs)
            + " rounds=" + std::to_string(h.rounds) + " max_ttl=" + std::to_string(h.maxTtl)
            + " timeout_ms=" + std::to_string(h.timeoutMs) + " names=" + (h.names ? "1" : "0");
    }
    std::string operator()(const ProbeReply& r) const
    {
        std::string line = std::string(r.unreachable ? "unreachable" : "reply") + " round=" + std::to_string(r.round)
            + " ttl=" + std::to_string(r.ttl) + " from=" + r.from + " rtt_us=" + std::to_string(r.rttUs);
        // An empty name writes no name word, matching the parser, whose name value cannot be
        // empty.
        if (!r.name.empty())
            line += " name=" + r.name;
        return line;
    }
    std::string operator()(const ProbeTimeout& t) const
    {
        return "timeout round=" + std::to_string(t.round) + " ttl=" + std::to_string(t.ttl);
    }
    std::string operator()(const ProbeReached& r) const
    {
        return "reached round=" + std::to_string(r.round) + " ttl=" + std::to_string(r.ttl);
    }
    std::string operator()(const ProbeRoundEnd& e) const { return "round-end round=" + std::to_string(e.round); }
    std::string operator()(const ProbeError& e) const { return "error " + e.text; }
};

}  // namespace

std::string FormatProbeLine(const ProbeEvent& event)
{
    return std::visit(LineWriter{}, event);
}

std::optional<ProbeEvent> ParseProbeLine(std::string_view line)
{
    // The control-byte check covers the whole line, error text included.
    for (char c : line)
        if (IsControl(c))
            return std::nullopt;
    // Error lines skip word splitting and the ASCII check, so their text may hold any byte above
    // 0x1f except DEL.
    if (line.starts_with("error "))
        return ReadError(line);
    // Outside error text a line is plain ASCII.
    for (char c : line)
        if (static_cast<unsigned char>(c) > 0x7e)
            return std::nullopt;
    const std::vector<std::string_view> words = SplitWords(line);
    for (std::string_view word : words)
        if (word.empty())
            return std::nullopt;
    // SplitWords always yields at least one word, so front() is valid.
    const std::string_view kind = words.front();
    if (kind == kFirstWord) {
        // A missing or malformed version makes ReadNumber return nothing, which compares unequal
        // to kProbeLineVersion. Header keys start at the third word.
        if (words.size() < 2 || ReadNumber(words[1]) != kProbeLineVersion)
            return std::nullopt;
        Fields headerFields(words, 2);
        return ReadHeader(headerFields);
    }
    Fields fields(words, 1);
    if (kind == "reply" || kind == "unreachable")
        return ReadReply(fields, kind == "unreachable");
    if (kind == "timeout")
        return ReadRoundTtl<ProbeTimeout>(fields);
    if (kind == "reached")
        return ReadRoundTtl<ProbeReached>(fields);
    if (kind == "round-end")
        return ReadRoundEnd(fields);
    return std::nullopt;
}

std::optional<uint64_t> ProbeLineVersion(std::string_view line)
{
    // Only the version word is read; the rest of the line is not checked, so a header of another
    // version can still be identified even though ParseProbeLine refuses it.
    if (!line.starts_with(kFirstWord) || line.size() <= kFirstWord.size() || line[kFirstWord.size()] != ' ')
        return std::nullopt;
    const std::string_view rest = line.substr(kFirstWord.size() + 1);
    // "probe 3 target=..." gives 3, while "probe" alone fails the size check above.
    return ReadNumber(rest.substr(0, rest.find(' ')));
}

bool IsProbeName(std::string_view text)
{
    if (text.empty() || text.size() > 255)
        return false;
    for (char c : text)
        if (c <= ' ' || c > '~')
            return false;
    return true;
}

}  // namespace quorvane
